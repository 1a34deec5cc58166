/*
 * Runs the tutorial steps of the current level's stage in order and answers the board's questions
 * about what the player may do. OnStart picks the stage, StartNewStep puts a step component on a
 * fresh child node, and GotoNextStep discards it and starts the next, until FTUEComplete switches
 * the node off. Player events reach the step through ProcessStepOver, and the step itself calls
 * GotoNextStep when it ends. The stage pointer and stepIdx tell whether a step is current: with no
 * stage, or an index past its last step, nothing is restricted.
 */
#include "level/tutorial/ap_ftue_manager.h"

#include <algorithm>

#include "core/player/local_data_manager.h"
#include "level/level_manager.h"
#include "level/tutorial/ap_ftue_steps.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"

namespace Quindle {
namespace {

APFtueStep& AddStep(Node& node, eAPStepType type) {
  switch (type) {
    case eAPStepType::NarrationWithPoint: return node.Add<APFtueNarrationWithPoint>();
    case eAPStepType::NarrationWithTap: return node.Add<APFtueNarrationWithTap>();
    case eAPStepType::NarrationWithDoubleTap: return node.Add<APFtueNarrationWithDoubleTap>();
    case eAPStepType::NarrationWithSwap: return node.Add<APFtueNarrationWithSwap>();
    case eAPStepType::NarrationWithPowerupSelect: return node.Add<APFtueNarrationWithPowerupSelect>();
    case eAPStepType::WaitForLevelComplete: return node.Add<APFtueWaitForLevelComplete>();
    default: throw MalformedStep("it is of no known kind");
  }
}

}  // namespace

void APFtueManager::OnCreate() {
  if (!ClaimInstance()) return;
  Role<ILevelTutorial>::Take(*this);
  Role<IBoardTutorial>::Take(*this);
}

void APFtueManager::OnStart() {
  script = LocalDataManager::Instance().GetAPFTUEScript();
  if (script && !LocalDataManager::Instance().SkipFtue()) {
    const auto stage = std::ranges::find(script->StagesData, LevelManager::THIS()->currentLevel, &APFTUEStage::level);
    if (stage != script->StagesData.end()) stageForCurrentLevel = &*stage;
  }
  GetCurrStepData() ? StartNewStep(*GetCurrStepData()) : FTUEComplete();
}

const APFTUEStepData* APFtueManager::GetCurrStepData() const {
  if (!stageForCurrentLevel || stepIdx >= stageForCurrentLevel->StepsData.size()) return nullptr;
  return &stageForCurrentLevel->StepsData[stepIdx];
}

Ref<APFtueStep> APFtueManager::GetCurrFTUEStep() const {
  return selectedStep ? selectedStep->Get<APFtueStep>() : nullptr;
}

bool APFtueManager::IsStepPending() const {
  const APFTUEStepData* step = GetCurrStepData();
  // Waiting for the level's end is a current step but not a pending one, so the board plays freely
  // while the manager still listens for OnLevelCompleted.
  return step && step->StepType != eAPStepType::WaitForLevelComplete;
}

bool APFtueManager::FTUEAllowsTap(Square& square) const {
  return !IsStepPending() || GetCurrFTUEStep()->CanTapSquare(square);
}

bool APFtueManager::FTUEAllowsDoubeTap(Square& square) const {
  return !IsStepPending() || GetCurrFTUEStep()->CanDoubleTapItem(square);
}

bool APFtueManager::FTUEAllowsSwap(Square& sq1, Square& sq2) {
  return !IsStepPending() || GetCurrFTUEStep()->CanSwapItems(sq1, sq2);
}

bool APFtueManager::AllowsBooster(BoostType type) const {
  // A step that asks for no booster answers None, so every real booster is refused while it is
  // pending.
  return !IsStepPending() || GetCurrFTUEStep()->GetBoostType() == type;
}

void APFtueManager::StartNewStep(const APFTUEStepData& stepData) {
  // The node is stored before the step is set up, because a MalformedStep leads to GotoNextStep,
  // which discards selectedStep. Several bad steps in a row are passed over by these two calling
  // each other.
  selectedStep = GetNode().AddChild("FTUECurrentStep");
  try {
    AddStep(*selectedStep, stepData.StepType).OnStepInit(stepData);
  } catch (const MalformedStep& fault) {
    // Logged first, since GotoNextStep changes stepIdx and may clear the stage.
    Log::Error("Level {}: tutorial step {} is skipped: {}", stageForCurrentLevel->level, stepIdx, fault.what());
    GotoNextStep();
  }
}

void APFtueManager::ProcessStepOver(eAPStepType type) {
  const Ref<APFtueStep> step = GetCurrFTUEStep();
  if (GetCurrStepData() && step && step->IsOfType(type)) step->OnStepOver();
}

void APFtueManager::GotoNextStep() {
  std::exchange(selectedStep, nullptr)->SetActive(false).Destroy();
  ++stepIdx;
  GetCurrStepData() ? StartNewStep(*GetCurrStepData()) : FTUEComplete();
}

void APFtueManager::FTUEComplete() {
  stageForCurrentLevel = nullptr;
  GetNode().SetActive(false);
}

void APFtueManager::SetDarkLayerActiveOpacity(float opacity) {
  darkLayer->color = darkLayer->color.WithAlpha(opacity);
  darkLayer->GetNode().SetActive(opacity > 0);
}

}  // namespace Quindle
