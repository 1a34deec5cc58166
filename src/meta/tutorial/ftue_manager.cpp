/*
 * Walks through a script of stages and steps, one step node at a time. RunCurrentStep looks up the
 * stage and starts the step at `stepIdx`; when that step ends it calls GotoNextStep, which moves
 * the index on and runs again. The same loop serves both kinds of script:
 * `currentUnforcedFtueEvent` decides whether the stage comes from the forced list by `stageIdx` or
 * from the event's own entry. FTUEComplete resets that state and puts the node to sleep until an
 * event wakes it.
 */
#include "meta/tutorial/ftue_manager.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/player/player.h"
#include "economy/quests/daily_quest_manager.h"
#include "meta/map/map_screen.h"
#include "meta/tutorial/ftue_steps.h"
#include "platform/animation/tween.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/data/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Quindle {
namespace {

constexpr float DARKEN_SECONDS = 0.15f;

// Null for a kind that has no behaviour.
FtueStep* AddStep(Node& node, eStepType type) {
  switch (type) {
    case eStepType::Narration: return &node.Add<FtueNarration>();
    case eStepType::ClickButton: return &node.Add<FtueOnButtonClick>();
    case eStepType::WaitForLevelWin: return &node.Add<FtueLevelComplete>();
    case eStepType::WaitPopupClose: return &node.Add<FtueWaitForClose>();
    case eStepType::WaitPopupOpen: return &node.Add<FtueWaitForOpen>();
    case eStepType::GetUserName: return &node.Add<FtueGetName>();
    case eStepType::Wait: return &node.Add<FtueWait>();
    default: return nullptr;
  }
}

}  // namespace

void FtueManager::OnCreate() {
  if (ClaimInstance()) Role<IUnforcedTutorial>::Take(*this);
}

void FtueManager::OnStart() {
  script = LoadedGameConfigurations::Instance().FtueConfig();
  StartRoutine(Begin());
}

Routine FtueManager::Begin() {
  co_await EndOfFrame{};
  stageIdx = Player().FtueStagesCompleted();
  Player().IsFtueRunning() && !LocalDataManager::Instance().SkipFtue() ? RunCurrentStep() : FTUEComplete();
}

const FTUEStage* FtueManager::CurrentStage() const {
  if (!UnforceStepRunning())
    return stageIdx >= 0 && stageIdx < std::ssize(script->StagesData) ? &script->StagesData[stageIdx] : nullptr;
  const auto found =
      std::ranges::find(script->UnforcedScript, currentUnforcedFtueEvent, &UnforcedScriptData::FtueEvent);
  return found == script->UnforcedScript.end() ? nullptr : &found->StageData;
}

void FtueManager::GotoNextStep() {
  // Logged before the index moves, so the number is that of the step just ended.
  if (!UnforceStepRunning())
    CustomAnalyticsEvent::LogEvent("event_ftue",
                                   AnalyticsParameters{{"ftue_step", GetTotalStepNumber(stageIdx, stepIdx)}});
  ++stepIdx;
  RunCurrentStep();
}

void FtueManager::RunCurrentStep() {
  const FTUEStage* stage = CurrentStage();
  if (!stage) return FTUEComplete();
  if (stepIdx < std::ssize(stage->StepsData)) return StartNewStep(stage->StepsData[stepIdx]);

  if (UnforceStepRunning()) {
    // Must come before FTUEComplete, which clears the event.
    Player().UnforcedFtueEventComplete(currentUnforcedFtueEvent);
    return FTUEComplete();
  }
  stepIdx = 0;
  // The count of finished stages is also the index of the next: ending stage 0 saves 1, and Begin
  // resumes there.
  Player().UpdateFtueStageProgress(++stageIdx);
  if (CurrentStage()) return RunCurrentStep();
  FTUEComplete();
  // Reached only when the last stage ends here; a start with no stage left has returned further
  // up.
  Player().InitStarterPack();
}

void FtueManager::StartNewStep(const FTUEStepData& stepData) {
  if (selectedStep) selectedStep->GetNode().SetActive(false).Destroy();
  Node& node = GetNode().AddChild("FTUECurrentStep");
  selectedStep = AddStep(node, stepData.StepType);
  // OnStepInit may end the step at once, as FtueWait does with no seconds, and so start the next
  // one from inside this call. The member must be set before it, and nothing may follow it.
  if (selectedStep) return selectedStep->OnStepInit(stepData);
  // It could never end, and would hold the whole tutorial.
  node.Destroy();
  Log::Error("The tutorial step {} is skipped: its kind {} does nothing", stepIdx + 1,
             static_cast<int>(stepData.StepType));
  GotoNextStep();
}

void FtueManager::FTUEComplete() {
  stageIdx = stepIdx = 0;
  currentUnforcedFtueEvent = eUnforcedFtueEvent::None;
  if (selectedStep) selectedStep->GetNode().Destroy();
  GetNode().SetActive(false);
}

int FtueManager::GetTotalStepNumber(int stage, int step) const {
  const auto length = [this](int index) { return static_cast<int>(script->StagesData.at(index).StepsData.size()); };
  // With stages of 3 and 4 steps, step 0 of stage 1 is 1 + 3 = 4. A step past the end counts as
  // the stage's last.
  int number = std::min(step + 1, length(stage));
  for (int earlier = 0; earlier < stage; ++earlier) number += length(earlier);
  return number;
}

bool FtueManager::CanInitUnforcedStep(eUnforcedFtueEvent event) {
  switch (event) {
    case eUnforcedFtueEvent::OnPreBoosterIntro: return Player().BoosterQuantity(static_cast<BoostType>(1)) > 0;
    case eUnforcedFtueEvent::OnMapVisit: return MapScreen::Instance();
    case eUnforcedFtueEvent::OnTrashFill: return true;
    case eUnforcedFtueEvent::OnQuestScreenVisit: return DailyQuestManager::Instance();
    default: return false;
  }
}

void FtueManager::InitUnforcedEvent(eUnforcedFtueEvent event, float seconds) {
  if (!CanInitUnforcedStep(event)) return;
  CallLater(seconds, [this, event] {
    // Asked only after the delay, as another script may have started meanwhile.
    if (Player().IsFtueRunning() || UnforceStepRunning()) return;
    GetNode().SetActive(true);
    currentUnforcedFtueEvent = event;
    stageIdx = stepIdx = 0;
    // An event with no entry in the script finds no stage here, and the node goes back to sleep.
    RunCurrentStep();
  });
}

void FtueManager::SetDarkLayerActiveOpacity(float opacity) {
  // A fade still running would go on changing the alpha against the new one.
  Tween::CancelAll(*darkLayer);
  Tween::Alpha(darkLayer->SetActive(true), opacity, DARKEN_SECONDS);
}

void FtueManager::LetInputThrough() {
  Tween::CancelAll(*darkLayer);
  darkLayer->SetAlpha(0).SetActive(false);
}

void FtueManager::UserNameChanged(const std::string& text) { continueBtn->SetInteractable(!IsBlank(text)); }

void FtueManager::UserNameEditDone(const std::string& text) {
  if (IsBlank(text)) CallLater(0.1f, [this] { ActivateInput(); });
}

void FtueManager::ActivateInput() { userNameInputField->Focus(); }

void FtueManager::UserNameEntered() {
  // Submitting from the field does not pass through the button, so the button's disabled state
  // does not cover this case.
  if (IsBlank(userNameInputField->GetText())) return;
  Player().SetPlayerName(userNameInputField->GetText());
  CustomAnalyticsEvent::SetUserProperty("player_name", Player().PlayerName());
  selectedStep->OnStepOver();
}

}  // namespace Quindle
