/*
 * Picks offers by comparing the segment rules in the content data with what the request says of
 * the player, such as level, country and play time; a slot once filled takes no second offer.
 */
#include "backend/offers/offers.h"

#include "platform/data/strings.h"

namespace Quindle::Backend {
namespace {

// An absent rule admits everyone; a text is a list with commas.
bool Admits(const Json& rule, const std::string& value) {
  // The added commas make only whole entries match: "low" is not found in "slow,lower".
  return rule.IsNull() || Contains("," + rule.AsString() + ",", "," + value + ",");
}

bool Suits(const Json& segment, const Request& request) {
  const auto level = request.Integer("Level", 0, INT_MAX);
  const auto& countries = segment["Countries"].Items();
  const bool listed = std::ranges::count(countries, Json(request.Text("Country"))) > 0;
  // Both level bounds are inclusive. With countries listed, ExcludeNations turns the list from
  // those admitted into those shut out.
  return level >= segment["MinLevel"].AsInt() && (!segment.Has("MaxLevel") || level <= segment["MaxLevel"].AsInt()) &&
         Admits(segment["SpenderBrackets"], request.Text("SpenderBracket")) &&
         Admits(segment["DailyPlayTime"], request.Text("DailyPlayTime")) &&
         Admits(segment["SessionLength"], request.Text("SessionLength")) &&
         Admits(segment["UserSegment"], request.Text("UserSegment")) &&
         (countries.empty() || listed != segment["ExcludeNations"].AsBool());
}

Json GetOffers(Request& request) {
  Json answer = Json::Object();
  const Json offers = request.Data("offers");
  for (Json offer : offers.Items()) {
    const std::string slot = offer["OfferType"].AsString();
    if (answer.Has(slot) || request.Text(slot) != "true" || !Suits(offer["UserOfferSegment"], request)) continue;
    // A universal offer without an end of its own runs until Monday.
    const int daysLeft = 7 - (static_cast<int>(request.now.DayOfWeek()) + 6) % 7;
    // A Sunday gives 7 - 6 = 1 day and a Monday 7 - 0 = 7, so the end is a coming midnight, never
    // today's.
    if (!offer.Has("EndTime"))
      offer.Set("EndTime", std::to_string(request.now.Date().AddDays(daysLeft).ToUnixMilliseconds()));
    answer.Set(slot, std::move(offer));
  }
  return answer;
}

}  // namespace

void AddOffers(Catalogue& catalogue) { catalogue.Handle("GetOffers", GetOffers, Access::Player, Effect::ReadsOnly); }

}  // namespace Quindle::Backend
