/*
 * Builds the top bar: two counters made by AddCounter, one for lives and one for coins, whose
 * nodes are then handed to the TopHudManager that keeps them up to date. Child order and clip
 * names set here matter, because the manager finds parts of the panels by them.
 */
#include "economy/top_bar/top_hud_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr Vec2 PANEL_SIZE{350, 130};

struct Counter {
  Ref<Node> panel;
  Ref<Node> icon;
  Ref<Text> value;
  Ref<Button> add;
};

Counter AddCounter(Node& bar, std::string_view name, std::string_view sprite, float x) {
  const Ref<Node> panel = Kit::Group(bar, name, {.at = {x, -10}, .size = PANEL_SIZE, .anchor = Kit::Left});
  // The order of these children is fixed: TopHudManager::ShowAddSigns takes child 2 for the plus,
  // after the pill at 0 and the icon at 1.
  Kit::Picture(panel, "Pill", "kit/pill", {.at = {4, 0}, .size = {280, 92}});
  const auto icon = Kit::Picture(panel, "icon", sprite, {.at = {-122, 0}, .size = {118, 118}});
  const auto plus = Kit::Picture(panel, "Plus", "kit/square_green", {.at = {136, 0}, .size = {74, 78}});
  Kit::Picture(plus, "Sign", "kit/plus", {.at = {0, 3}, .size = {48, 48}});
  const auto value = Kit::Heading(panel, "Value", {.at = {16, 3}, .size = {156, 66}}, {}, {.size = 54});
  value->format.wrap = false;
  // The icon swells to 1.25 in 0.05 seconds and is back at 1 by 0.16; FlyCoins plays this clip by
  // name as each coin lands.
  panel->Add<ClipPlayer>().AddClip(Clip("GoldPanelAnimation").Scale("icon", {{0, 1}, {0.05f, 1.25f}, {0.16f, 1}}));
  return {panel, icon->GetNode(), value, Kit::Tappable(panel)};
}

void CoinIconLayout(Node& root) {
  root.SetSize({104, 104}).Add<Image>("kit/coin");
  root.SetSorting(Layer::TopPopups, 100);
}

}  // namespace

void TopHudLayout(Node& root) {
  Kit::Put(root, Kit::TopBand(TopHudManager::HEIGHT));
  root.SetClock(Clock::Real);
  const Counter lives = AddCounter(root, "LivesPanel", "kit/heart", 205);
  const Counter coins = AddCounter(root, "GemsPanel", "kit/coin", 575);

  auto& bar = root.Add<TopHudManager>();
  bar.actionBtns = {lives.add, coins.add};
  bar.livesPanel = lives.panel;
  bar.gemsPanel = coins.panel;
  bar.livesTimes = lives.value;
  bar.gemsCount = coins.value;
  // The count and the infinity sign lie on the same spot of the heart; UpdateLivesUI blanks the
  // one when it shows the other.
  bar.livesCount = Kit::Number(lives.icon, "Count", {.at = {0, 4}, .size = {84, 70}}, {}, {.on = Kit::Red});
  bar.infinity = Kit::Picture(lives.icon, "Infinity", "kit/infinity", {.at = {0, 4}, .size = {72, 72}})->GetNode();
  bar.m_coinIcon = CoinIconLayout;
  lives.add->onClick.Add(bar, &TopHudManager::OnAddLivesButton);
  coins.add->onClick.Add(bar, &TopHudManager::OnAddGemsButton);
}

}  // namespace Quindle
