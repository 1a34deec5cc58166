// The lock that springs off an episode's picture: the events of its clip.
#pragma once

#include "core/sound/sound_base.h"
#include "platform/scene/node.h"

namespace Quindle {

class FactoryMapPanelHandler : public Component {
 public:
  void SoundSteps() { SoundBase::PlayOneShot(SoundBase::Clips().pathUnlock); }
  void SoundLock() { SoundBase::PlayOneShot(SoundBase::Clips().lockOpen); }
  void UnlockOver() { GetNode().Destroy(); }
};

}  // namespace Quindle
