// Runs the meta screens' tutorial: the forced stages of a new player, and the optional scripts that events start. Its
// node is active only while a script runs. A stage that is interrupted starts again from its first step.
#pragma once

#include <memory>

#include "core/config/records/ftue_script_data.h"
#include "core/popups/back_key_roles.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Button;
class FtueStep;
class Image;
class InputField;

class FtueManager : public Singleton<FtueManager>, public IUnforcedTutorial {
 public:
  // Starts the event's script after the delay, unless a script runs by then.
  void InitUnforcedEvent(eUnforcedFtueEvent event, float seconds);
  static bool CanInitUnforcedStep(eUnforcedFtueEvent event);
  bool UnforceStepRunning() const override { return currentUnforcedFtueEvent != eUnforcedFtueEvent::None; }

  void GotoNextStep();
  void FTUEComplete();
  Ref<FtueStep> CurrentStep() const { return selectedStep; }
  // Counted from 1 over all the forced stages.
  int GetTotalStepNumber(int stage, int step) const;

  // The dark layer stops taps, however clear it is, until input is let through.
  void SetDarkLayerActiveOpacity(float opacity);
  void LetInputThrough();

  // The handlers of the name panel.
  void UserNameChanged(const std::string& text);
  void UserNameEditDone(const std::string& text);
  void ActivateInput();
  void UserNameEntered();

  void OnCreate() override;
  void OnStart() override;

  // A button over the whole screen, with a character panel each for top, middle and bottom.
  Ref<Node> narrationPanel;
  Ref<Node> objectLayer;
  Ref<Node> darkLayer;
  Ref<Node> pointerObj;
  // In the pointer's units: its arrow points down at its origin from above, its tip this far up at the closest.
  static constexpr float POINTER_TIP = 105;
  Ref<Button> dummyBtn;
  Ref<Node> userNamePanel;
  Ref<InputField> userNameInputField;
  Ref<Button> continueBtn;

 private:
  Routine Begin();
  const FTUEStage* CurrentStage() const;
  void RunCurrentStep();
  void StartNewStep(const FTUEStepData& stepData);

  std::shared_ptr<const FTUEScriptData> script;
  int stageIdx = 0;
  int stepIdx = 0;
  eUnforcedFtueEvent currentUnforcedFtueEvent = eUnforcedFtueEvent::None;
  Ref<FtueStep> selectedStep;
};

void FtueLayout(Node& root);

}  // namespace Quindle
