// The home screen's balloon game; times are in seconds. Part of the miscellaneous record.
#pragma once

#include "platform/data/record.h"

namespace Quindle {

struct BalloonMiniGameConfig {
  int UnlockLevel = 0;
  float GamePlayTime = 0;
  float NextWaveDelay = 0;
  int ActivationMinTime = 0;
  int ActivationMaxTime = 0;         // excluded
  int RepeatActualTime = 0;          // the pause after a successful game
  int BalloonRewardProvability = 0;  // percent
  int BalloonGemsReward = 0;
};
QUINDLE_RECORD(BalloonMiniGameConfig, UnlockLevel, GamePlayTime, NextWaveDelay, ActivationMinTime, ActivationMaxTime,
               RepeatActualTime, BalloonRewardProvability, BalloonGemsReward)

}  // namespace Quindle
