/*
 * Fills and sizes a bubble for each reward shown, and hides it again on a later pointer release.
 */
#include "economy/rewards/reward_tooltip_panel.h"

#include "economy/rewards/reward_items.h"
#include "platform/input/input.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr Vec2 TILE_SIZE{140, 140};
constexpr float PADDING = 36;

}  // namespace

void RewardTooltipPanel::Show(const GenericRewardData& reward) {
  for (Node* old : m_row->Children()) old->SetActive(false).Destroy();
  const std::vector<RewardItem> items = ItemsOf(reward);
  for (const RewardItem& item : items) {
    Kit::IconCount(m_row, "Item", "", {.size = TILE_SIZE}, Kit::Literal(item.text)).icon->SetSprite(item.picture);
  }
  // Three items give 492 by 212; an empty reward keeps the width of one tile, 212.
  GetNode().SetSize(Vec2(TILE_SIZE.x * std::max<float>(items.size(), 1), TILE_SIZE.y) + 2 * PADDING).SetActive(true);
  m_isJustShown = true;
}

void RewardTooltipPanel::OnUpdate() {
  // The exchange comes first so that the flag is cleared on the first update after Show, whether
  // or not the pointer was released in it.
  if (!std::exchange(m_isJustShown, false) && Input::PointerUp()) Close();
}

RewardTooltipPanel& AddRewardTooltip(Node& parent, Vec2 at) {
  Node& bubble = Kit::Bubble(parent, "RewardTooltip", {.size = TILE_SIZE + 2 * PADDING})->GetNode();
  bubble.SetPivot({0.5f, 0}).SetAnchoredPosition(at + Vec2(0, PADDING)).SetActive(false);
  auto& tooltip = bubble.Add<RewardTooltipPanel>();
  tooltip.m_row = Kit::Row(bubble, "Items", {}, 0)->GetNode();
  Kit::PopIn(bubble);
  return tooltip;
}

}  // namespace Quindle
