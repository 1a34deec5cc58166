// What the effect player looks up: how loud a clip is, and which clip goes with a goal or an obstacle.
#pragma once

#include <vector>

#include "core/vocabulary/square_types.h"
#include "core/vocabulary/target_type.h"
#include "platform/audio/audio_clip.h"

namespace Quindle {

struct ClipVol {
  AudioClip clip;
  float vol = 1;
};

struct TargetCollectSnd {
  TargetType targetType = TargetType::NONE;
  AudioClip clip;
};

struct SquareDestroySnd {
  SquareTypes sqType = SquareTypes::NONE;
  // By layer index.
  std::vector<AudioClip> clips;
};

std::vector<ClipVol> ClipVols();
std::vector<TargetCollectSnd> TargetCollectSounds();
std::vector<SquareDestroySnd> SqDestroySounds();

}  // namespace Quindle
