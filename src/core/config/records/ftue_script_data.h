// FTUE_SCRIPT_CONFIG: the tutorial of the meta screens.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/unforced_ftue_event.h"
#include "platform/data/record.h"

namespace Quindle {

// None comes first, so a value-initialised StepType is None. These steps are separate from
// eAPStepType, although both share the names None.
enum class eStepType {
  None,
  Narration,
  ClickButton,
  WaitForLevelWin,
  WaitPopupClose,
  WaitPopupOpen,
  GetUserName,
  Wait,
  ClickFactory,
};
// Has to name the same steps as the enum, so a new one goes into both.
QUINDLE_ENUM_NAMES(eStepType, None, Narration, ClickButton, WaitForLevelWin, WaitPopupClose, WaitPopupOpen, GetUserName,
                   Wait, ClickFactory)

struct FTUEStepData {
  eStepType StepType{};
  // Plain text whatever the step needs; the list may be shorter than expected, since nothing here
  // ties its length to StepType.
  std::vector<std::string> Data{};  // the step's arguments, by position
  float DarkLayerOpacity = 0;
};
QUINDLE_RECORD(FTUEStepData, StepType, Data, DarkLayerOpacity)

struct FTUEStage {
  // Unlike an APFTUEStage, a stage has no level of its own; forced stages are told apart by their
  // order alone.
  std::vector<FTUEStepData> StepsData{};
};
QUINDLE_RECORD(FTUEStage, StepsData)

struct UnforcedScriptData {
  eUnforcedFtueEvent FtueEvent{};
  FTUEStage StageData{};
};
QUINDLE_RECORD(UnforcedScriptData, FtueEvent, StageData)

struct FTUEScriptData {
  std::vector<FTUEStage> StagesData{};  // the forced stages, in order
  // Each entry names the event it belongs to, and keeps its steps in the same FTUEStage form as
  // the forced ones.
  std::vector<UnforcedScriptData> UnforcedScript{};
};
QUINDLE_RECORD(FTUEScriptData, StagesData, UnforcedScript)

}  // namespace Quindle
