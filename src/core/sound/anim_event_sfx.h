// Lets a clip's events play sounds.
#pragma once

#include "core/sound/sound_base.h"

namespace Quindle {

class AnimEventSFX : public Component {
 public:
  void Play(const AudioClip& clip) { SoundBase::PlayOneShot(clip, 1); }
};

}  // namespace Quindle
