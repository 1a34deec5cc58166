// Passing factors on a node's scale, one for each cause, multiplied together. When something else sets the scale
// meanwhile, that becomes the new base, so a squash or a punch never leaves a node at a stale size.
#pragma once

#include <array>

#include "platform/animation/tween.h"

namespace Quindle {

class ScaleOverlay : public Component {
 public:
  enum Cause { Squash, Pulse, Punch, Entrance, CAUSES };

  static ScaleOverlay& On(Node& node) { return node.GetOrAdd<ScaleOverlay>(); }

  void Set(Cause cause, float factor);
  // From the present factor, on real time, in place of any earlier change of that cause.
  void EaseTo(Cause cause, float factor, float seconds, Ease ease);

 private:
  Vec2 m_base{1};
  Vec2 m_applied{1};
  std::array<float, CAUSES> m_factors{1, 1, 1, 1};
  std::array<Tween, CAUSES> m_tweens;
};

}  // namespace Quindle
