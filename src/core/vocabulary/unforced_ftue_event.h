// The events that start an optional tutorial. The completed ones are stored by name.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class eUnforcedFtueEvent {
  None,
  OnPreBoosterIntro,
  OnThemeCompleted,
  OnMapVisit,
  OnTrashFill,
  OnQuestScreenVisit
};
QUINDLE_ENUM_NAMES(eUnforcedFtueEvent, None, OnPreBoosterIntro, OnThemeCompleted, OnMapVisit, OnTrashFill,
                   OnQuestScreenVisit)

}  // namespace Quindle
