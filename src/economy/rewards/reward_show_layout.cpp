/*
 * Builds the show and the look of one item. The panels get a parent of their own, Items, with no
 * other child, since RewardShow finds each panel by its index there.
 */
#include "economy/rewards/reward_show.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

void RewardItemLayout(Node& root, const RewardItem& item) {
  Kit::Glow(root, "Glow", {.size = {400, 400}});
  Kit::Picture(root, "Icon", "", {.size = {200, 200}})->SetSprite(item.picture);
  Kit::Number(root, "Amount", {.at = {0, -112}, .size = {260, 96}}, Kit::Literal(item.text), {.size = 80});
}

}  // namespace

RewardShow& AddRewardShow(Node& parent, const Kit::Place& place) {
  Node& root = *Kit::Group(parent, "Rewards", place);
  auto& show = root.Add<RewardShow>();
  show.rewardParent = root.AddChild("Items");
  show.m_itemLayout = RewardItemLayout;
  return show;
}

}  // namespace Quindle
