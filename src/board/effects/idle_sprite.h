// A sprite that sways or breathes for as long as it is shown. The motion is a function of the clock, worked out
// while drawing: it moves no node and costs nothing in a frame that is not drawn.
#pragma once

#include <functional>

#include "platform/render/sprite_renderer.h"

namespace Quindle {

class IdleSprite : public SpriteRenderer {
 public:
  // The pose at so many game seconds after the start.
  using Motion = std::function<Affine(double seconds)>;

  using SpriteRenderer::SpriteRenderer;

  // Narrows as it stretches, by up to that fraction, and back.
  static Motion Breathe(float amount, float period);
  static Motion Rock(float degrees, float period);
  static Motion Bob(float height, float period);
  static Motion Twinkle(float amount, float period, float degreesPerSecond);

  void Start(Motion motion);
  void Draw(Painter& painter) const override;

 private:
  Motion m_motion;
  double m_started = 0;
};

}  // namespace Quindle
