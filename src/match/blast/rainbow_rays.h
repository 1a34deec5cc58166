// A rainbow's detonation: a ray to every plain piece of one colour, which turns it into the partner's powerup if there
// is one; then they all go in the same frame.
#pragma once

#include "board/pieces/item.h"

namespace Quindle {

class MatchEngine;

class RainbowRays {
 public:
  explicit RainbowRays(MatchEngine& engine) : m_engine(engine) {}

  // Ends when the rainbow itself is to go.
  Routine Detonate(Ref<Item> rainbow);
  // With `toType` NONE the pieces stay plain.
  void DestroyColor(Item& rainbow, int color, ItemsTypes toType);

  float delayEffectRainbow = 0.1f;
  float effectRainbow_timeBetwRays = 0.035f;
  float effectRainbow_rayTime = 0.16f;
  float effectRainbow_itemGlowTime = 0.3f;
  float effectRainbow_rayHitDisapearDelay = 0.26f;
  float effectRainbow_expDelay = 0.05f;
  int effectRainbow_rainbowSortingOrder = 8;

 private:
  Routine Ray(Ref<Item> rainbow, Ref<Item> target, int index, ItemsTypes toType);
  void Convert(Item& target, ItemsTypes toType);

  MatchEngine& m_engine;
};

}  // namespace Quindle
