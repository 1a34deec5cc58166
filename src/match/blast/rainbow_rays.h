// A rainbow's detonation: a ray to every plain piece of one colour, which turns it into the partner's powerup if there
// is one; then they all go in the same frame.
#pragma once

#include "board/pieces/item.h"
#include "match/effects/blast_effects.h"
#include "platform/audio/audio_clip.h"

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
  // Between the starts of two rays; the time a ray takes to reach its piece, the glow of that piece, and the ray's
  // life after it has arrived.
  float effectRainbow_timeBetwRays = 0.5f;
  float effectRainbow_rayTime = 0.5f;
  float effectRainbow_itemGlowTime = 1;
  float effectRainbow_rayHitDisapearDelay = 1;
  // More time in the rainbow's own glow.
  float effectRainbow_expDelay = 0.5f;
  // Where a detonating rainbow is drawn: over the pieces, under its own rays.
  Layer effectRainbow_rainbowSortingLayer = Layer::Effects;
  int effectRainbow_rainbowSortingOrder = 8;

  Layout prefabEffectRainbow = Fx::RainbowBurst;
  Layout prefabEffectRainbow_rainbowGlow = Fx::RainbowGlow;
  Layout prefabEffectRainbow_ray = Fx::RainbowRay;
  Layout prefabEffectRainbow_itemGlow = Fx::RainbowItemGlow;
  Layout prefabEffectRainbow_itemExp = Fx::RainbowItemBurst;
  AudioClip effectRainbow_sndLoop = AudioClip::Named("rainbow_loop");
  AudioClip effectRainbow_sndRay = AudioClip::Named("rainbow_ray");
  AudioClip effectRainbow_sndExp = AudioClip::Named("rainbow_burst");
  AudioClip effectRainbow_sndItemExp = AudioClip::Named("rainbow_pop");

 private:
  Routine Ray(Ref<Item> rainbow, Ref<Item> target, int index, ItemsTypes toType);
  void Convert(Item& target, ItemsTypes toType);

  MatchEngine& m_engine;
};

}  // namespace Quindle
