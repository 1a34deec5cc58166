#include "level/popups/level_goals_popup.h"

#include "board/model/level_config.h"
#include "board/model/level_text.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/shell/shell_roles.h"
#include "core/transition/scene_names.h"
#include "core/vocabulary/level_text_keys.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "level/hud/goal_row.h"
#include "platform/scene/scenes.h"

namespace Quindle {

void LevelGoalsPopup::OnStart() {
  MetaIngameDataBridge::Instance().FreeBooster = BoostType::None;
  SetTargetsFromCSV(LevelTextKeys::Value(ShowCurrentLevel(), LevelTextKeys::TARGETS).value_or(""));
  UpdatePowerRushTier();
}

void LevelGoalsPopup::SetTargetsFromCSV(std::string_view csv) {
  LevelConfig level;
  try {
    level.SetTargetsFromCSV(csv);
  } catch (const LevelFormatError& error) {
    // The level itself will tell the player.
    Log::Warning("The level's goals cannot be shown: {}", error.what());
    return;
  }
  for (const TargetData& goal : level.targets) AddGoal(*goals, goal.type, goal.count);
}

void LevelGoalsPopup::UpdatePowerRushTier() {
  const int tier = PowerRushEventManager::CurrentTier();
  powerRushIcon->SetActive(tier > 0);
  for (int i = 0; i < powerRushIcon->ChildCount(); ++i) powerRushIcon->Child(i).SetActive(i + 1 == tier);
}

void LevelGoalsPopup::OnPlay() {
  if (!StartLevel()) return;
  if (const auto& shell = Role<IMetaShell>::Get()) shell->SetInteractable(false);
  // The level puts the tier at stake: a win raises it from there, and a loss or quit leaves it lowered.
  if (const auto rush = PowerRushEventManager::Running()) {
    MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel = rush->EventData()->CurrentTier;
    rush->DecreaseTier();
  }
  // The base's close leaves the chosen boosters for the level.
  BasePopup::ClosePopup(false);
}

Routine LevelGoalsPopup::LoadGameScene() {
  const SceneOperation load = Scenes::Load(SceneNames::LEVEL, LoadMode::Additive);
  while (!load.IsDone()) co_await NextFrame{};
}

PopupData LevelGoalsPopup::PurchaseData(BoostType boost, Action bought) {
  return {boost, Ref<BasePopup>(this), nullptr, std::move(bought)};
}

}  // namespace Quindle
