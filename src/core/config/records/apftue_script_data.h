// APFTUE_SCRIPT_CONFIG: the tutorial inside the levels.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

// None comes first, so a value-initialised StepType is None.
enum class eAPStepType {
  None,
  NarrationWithPoint,
  NarrationWithTap,
  NarrationWithDoubleTap,
  NarrationWithSwap,
  NarrationWithPowerupSelect,
  WaitForLevelComplete
};
// Repeats the enumerators by name; a new step type has to be added to both lists.
QUINDLE_ENUM_NAMES(eAPStepType, None, NarrationWithPoint, NarrationWithTap, NarrationWithDoubleTap, NarrationWithSwap,
                   NarrationWithPowerupSelect, WaitForLevelComplete)

struct APFTUEStepData {
  eAPStepType StepType{};
  // The arguments are all text, and the step type decides how a position is to be read, so check
  // the size before indexing.
  std::vector<std::string> Data{};  // the step's arguments, by position
  float DarkLayerOpacity = 0;
};
QUINDLE_RECORD(APFTUEStepData, StepType, Data, DarkLayerOpacity)

struct APFTUEStage {
  std::vector<APFTUEStepData> StepsData{};
  // Each stage carries its own level, so its place in StagesData does not have to match it.
  int level = 0;
};
QUINDLE_RECORD(APFTUEStage, StepsData, level)

struct APFTUEScriptData {
  std::vector<APFTUEStage> StagesData{};
};
QUINDLE_RECORD(APFTUEScriptData, StagesData)

}  // namespace Quindle
