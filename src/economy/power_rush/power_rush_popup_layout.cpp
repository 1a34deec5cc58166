/*
 * Builds the popup's node tree and hands the popup the nodes it changes later: the timer label,
 * the bar, and each tier's highlight and rays. The three tier columns share one builder, which
 * takes the badge from the tier number and the powerups from the running event.
 */
#include "core/popups/popup_frame.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "economy/power_rush/power_rush_picture.h"
#include "economy/power_rush/power_rush_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// The bar is three spacings wide, 804, so its marks at 1/6 and 1/2 fall at -268 and 0 from the
// middle, where the first two columns stand. The last mark is the bar's right end, at 402, past
// the third column's middle at 268. A change here moves bar and columns together.
constexpr float TIER_SPACING = 268;
// The bar and the columns are both placed from this height; the columns sit 250 lower, at -940.
constexpr float BAR_Y = -690;

// Item types other than these six have no picture name.
const char* PowerupPicture(ItemsTypes type) {
  switch (type) {
    case ItemsTypes::VERTICAL_STRIPPED: return "board/powerups/striped_vertical";
    case ItemsTypes::HORIZONTAL_STRIPPED: return "board/powerups/striped_horizontal";
    case ItemsTypes::EXPLOSIVE: return "board/powerups/explosive";
    case ItemsTypes::FIRECRACKER: return "board/powerups/firecracker";
    case ItemsTypes::TNT: return "board/powerups/tnt";
    case ItemsTypes::RAINBOW: return "board/powerups/rainbow";
    default: return "";
  }
}

void AddPowerups(Node& card, int tier) {
  const auto rush = PowerRushEventManager::Running();
  // Without a running event the card keeps its badge and text but shows no powerups.
  if (!rush) return;
  const std::vector<ItemsTypes> powerups = rush->RewardsOfTier(tier);
  // Pictures shrink as the number grows: one is 150 wide, two to four are 104 in rows of two, and
  // five or more are 70 in rows of three.
  const float side = powerups.size() == 1 ? 150 : powerups.size() <= 4 ? 104 : 70;
  const std::size_t perRow = powerups.size() <= 4 ? 2 : 3;
  const auto rows = Kit::Column(card, "Powerups", {.at = {0, -34}}, 0);
  Ref<LinearLayout> row;
  for (std::size_t i = 0; i < powerups.size(); ++i) {
    // A new row opens whenever the last is full, so five powerups give a row of three and a row of
    // two.
    if (i % perRow == 0) row = Kit::Row(rows, "Row", {}, 4);
    Kit::Picture(row, "Powerup", PowerupPicture(powerups[i]), {.size = {side, side}});
  }
}

// The tier's highlight and light rays.
std::pair<Ref<Node>, Ref<Node>> AddTier(Node& content, int tier) {
  // Tier 2 stands in the middle, tiers 1 and 3 one spacing to its left and right.
  const float x = static_cast<float>(tier - 2) * TIER_SPACING;
  const Ref<Node> column =
      Kit::Group(content, Format("Tier{0}", tier), {.at = {x, BAR_Y - 250}, .size = {250, 330}, .anchor = Kit::Top});
  Kit::Well(column, "Well", Kit::Fill());
  // Highlight and rays start hidden; the popup's OnTierSelection turns them on for the player's
  // tier.
  Node& selected = Kit::Card(column, "Selected", Kit::Gold, Kit::Fill(-4))->GetNode().SetActive(false);
  Node& rays = Kit::Rays(column, "Rays", {.at = {0, 250}, .size = {320, 320}})->GetNode().SetActive(false);
  Kit::PopIn(rays);
  Kit::Picture(column, "Badge", PowerRushPicture(tier), {.at = {0, 250}, .size = {160, 160}});
  Kit::Body(column, "Wins", {.at = {0, -46}, .size = {226, 60}, .anchor = Kit::Top},
            std::array{"strPowerRushWins1", "strPowerRushWins2", "strPowerRushWins3"}[tier - 1], {.size = 44});
  AddPowerups(*column, tier);
  return {selected, rays};
}

}  // namespace

void PowerRushLayout(Node& root) {
  auto& popup = root.Add<PowerRushPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strPowerRush", .size = {960, 1470}, .frame = Kit::Purple});
  const Kit::Place hero{.at = {0, -220}, .size = {820, 360}, .anchor = Kit::Top};
  const auto sky = Kit::Picture(frame.content, "Sky", "events/rush_sky", hero);
  const auto plane = Kit::Picture(sky, "Plane", "level/plane", {.at = {-10, 6}});
  Kit::Picture(plane, "Propeller", "level/propeller", {.at = {214, -30}});
  Kit::Bob(plane, 10);
  popup.timer =
      Kit::Pill(frame.content, "Timer", "kit/clock", {.at = {14, -402}, .size = {330, 84}, .anchor = Kit::Top}).label;
  Kit::Body(frame.content, "Info", {.at = {0, -526}, .size = {800, 130}, .anchor = Kit::Top}, "strPowerRushInfo",
            {.size = 44});

  popup.slider = Kit::ProgressBar(frame.content, "TierBar", Kit::Gold,
                                  {.at = {0, BAR_Y}, .size = {3 * TIER_SPACING, 56}, .anchor = Kit::Top});
  // AddTier returns the highlight first and the rays second, so the order inside each tie matters.
  std::tie(popup.tier1selectedBg, popup.tier1godrays) = AddTier(*frame.content, 1);
  std::tie(popup.tier2selectedBg, popup.tier2godrays) = AddTier(*frame.content, 2);
  std::tie(popup.tier3selectedBg, popup.tier3godrays) = AddTier(*frame.content, 3);
  CloseOnClick(
      *Kit::Button(frame.content, "Continue", Kit::Green, {.at = {0, 115}, .anchor = Kit::Bottom}, "strContinue"),
      popup);
}

}  // namespace Quindle
