// The pup, for any canvas: it breathes, wags and blinks, and reacts when told to.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class Mascot : public Component {
 public:
  enum class Framing { Whole, HeadOnly };
  enum class Mood { Idle, Happy, Sad };

  // Adds the child "Mascot", whose rectangle is that high and centred on `position`.
  static Mascot& Create(Node& parent, Vec2 position, float height, Framing framing = Framing::Whole);

  // Lasts until the next call. May be set while the node is inactive.
  void SetMood(Mood mood);
  // Each plays once and returns to the mood.
  void Cheer();
  void Startle();

  void OnEnable() override { SetMood(m_mood); }

 private:
  Mood m_mood = Mood::Idle;
};

}  // namespace Quindle
