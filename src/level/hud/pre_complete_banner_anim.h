// On the "well done" banner that stands before the bonus phase: its clip's sound.
#pragma once

#include "core/sound/sound_base.h"
#include "platform/scene/component.h"

namespace Quindle {

class PreCompleteBannerAnim : public Component {
 public:
  void SwishSound() { SoundBase::PlayOneShot(SoundBase::Clips().swish[1]); }
};

}  // namespace Quindle
