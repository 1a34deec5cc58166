// The lists that describe the player. Reports downstream rely on these names and this order, and on
// "stripespackage" being the count of Explosive.
#include "core/analytics/custom_analytics_event.h"
#include "core/player/local_data_manager.h"
#include "platform/data/prefs.h"

namespace Quindle::CustomAnalyticsEvent {
namespace {

// Lives in the preferences, not in the player's data, so both lists add it after Balances.
AnalyticsParameter LossCount() { return {"cm_consecutive_losscount", Prefs::GetInt("ConsecutiveLossCount")}; }

AnalyticsParameter BundleVersion() { return {"cm_bundle_version", Prefs::GetString("AssetBundleVersion", "default")}; }

// The seven entries that both lists share, so a change here moves the entries of both. The
// reported names differ from the game's own: gems are the coins count, and bomb is the Rainbow
// booster.
AnalyticsParameters Balances(UserData& user) {
  return {
      {"cm_current_match3_level", user.CurrentMatchThreeLevel()},
      {"cm_lives_balance", user.Lives().LivesCount()},
      {"cm_gems_balance", user.CoinsCount()},
      {"cm_boost_stripespackage_balance", user.BoosterQuantity(BoostType::Explosive)},
      {"cm_boost_stripes_balance", user.BoosterQuantity(BoostType::Stripes)},
      {"cm_boost_bomb_balance", user.BoosterQuantity(BoostType::Rainbow)},
      {"cm_boost_shovel_balance", user.BoosterQuantity(BoostType::Shovel)},
  };
}

}  // namespace

// Twelve entries: the name, the seven balances, then hand, stars, loss count and bundle version.
AnalyticsParameters PrepareCommonAttributesList() {
  // The player's data may be fetched only after this test. An empty list does not stop an event,
  // which then goes out without common attributes.
  if (!LocalDataManager::Instance().HasUserData()) return {};
  UserData& user = LocalDataManager::Instance().UserData();
  AnalyticsParameters list = Balances(user);
  // Balances starts with the level, so the name has to be inserted ahead of it.
  list.emplace(list.begin(), "cm_player_name", user.PlayerName());
  list.emplace_back("cm_boost_hand_balance", user.BoosterQuantity(BoostType::Hand));
  list.emplace_back("cm_total_stars", user.TotalStars());
  list.push_back(LossCount());
  list.push_back(BundleVersion());
  return list;
}

// Twelve entries as well, despite the name: the seven balances, loss count, bundle version and
// three boosters that the other list lacks. It leaves out the player's name, the hand booster and
// the stars.
AnalyticsParameters PrepareCommonAttributesMiniList() {
  if (!LocalDataManager::Instance().HasUserData()) return {};
  UserData& user = LocalDataManager::Instance().UserData();
  AnalyticsParameters list = Balances(user);
  list.push_back(LossCount());
  list.push_back(BundleVersion());
  list.emplace_back("cm_boost_meteorshower_balance", user.BoosterQuantity(BoostType::MeteorShower));
  list.emplace_back("cm_boost_clrrow_balance", user.BoosterQuantity(BoostType::ClearRowLR));
  list.emplace_back("cm_boost_clrcolumn_balance", user.BoosterQuantity(BoostType::ClearColTB));
  return list;
}

// Goes to the attribution service, which takes plain text pairs, and not into the analytics lists.
std::map<std::string, std::string> CommonParamsAttribution() {
  if (!LocalDataManager::Instance().HasUserData()) return {};
  const UserData& user = LocalDataManager::Instance().UserData();
  return {
      {"user_segment", EnumName(user.UserSegment())},
      {"user_name", user.PlayerName()},
      {"spender_bracket", user.GetSpenderBracket()},
  };
}

}  // namespace Quindle::CustomAnalyticsEvent
