/*
 * Fills the goal panel from the level's goals and answers lookups of a goal by its type.
 * InitTargets first resets the goals and points them at the panel itself; FillSlot then gives
 * those that have a slot their own icon to fly to. Slots and goals share one numbering, the
 * position in LC->targets, which is also what GetTargetIndx returns.
 */
#include <algorithm>

#include "board/board_roles.h"
#include "board/level_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

void FillSlot(Node& slot, TargetData& goal, int index, const Sprite& sprite) {
  Node& icon = slot.Child("tgtAssets/icon");
  icon.Get<Image>()->sprite = sprite;
  icon.SetActive(static_cast<bool>(sprite));
  // Set even when the icon is hidden for want of a sprite, so the goal still has a place of its
  // own.
  goal.transIcon = icon;

  Node& count = slot.Child("tgtAssets/count");
  count.Get<Text>()->SetText(std::to_string(goal.count));
  if (const auto counter = count.Get<ITargetCounter>()) counter->SetTargetIndx(index);
  count.SetActive(goal.count > 0);

  if (const Ref<Node> tick = slot.Find("tgtAssets/tick")) tick->SetActive(false);
}

}  // namespace

void LevelView::InitTargets() {
  for (TargetData& goal : LC->targets) {
    goal.left = goal.count;
    // A goal beyond the panel's slots still needs somewhere to fly to.
    goal.transIcon = targetsRoot;
  }
  // Without a panel the goals still have their counts set by now.
  if (!targetsRoot) return;
  for (int index = 0; index < targetsRoot->ChildCount(); ++index) {
    Node& slot = targetsRoot->Child(index);
    const bool used = index < std::ssize(LC->targets);
    if (used) FillSlot(slot, LC->targets[index], index, GetTargetSprite(LC->targets[index].type));
    slot.SetActive(used);
  }
  targetsRoot->SetActive(true);
}

int LevelView::GetTargetIndx(TargetType type) const {
  const TargetData* goal = GetTarget(type);
  // GetTarget points into the vector's own storage, so the distance from its start is the index:
  // the third goal gives 2.
  return goal ? static_cast<int>(goal - LC->targets.data()) : -1;
}

TargetData* LevelView::GetTarget(TargetType type) const {
  // With two goals of one type, the first is found.
  const auto found = std::ranges::find(LC->targets, type, &TargetData::type);
  return found == LC->targets.end() ? nullptr : &*found;
}

TargetUIData LevelView::GetTargetUIData(TargetType type) const {
  const auto found = targetTypeToUIData.find(type);
  // The map holds positions in the record list, not the records. An unmapped type gives a record
  // of type NONE with no icon.
  return found == targetTypeToUIData.end() ? TargetUIData() : gameDataAsset.TargetUIData[found->second];
}

bool LevelView::HasIngredientTarget() const {
  return std::ranges::any_of(LC->targets, IsTargetTypeIngredient, &TargetData::type);
}

bool LevelView::IsTargetTypeIngredient(TargetType type) {
  return type == TargetType::INGREDIENT1 || type == TargetType::INGREDIENT2;
}

}  // namespace Quindle
