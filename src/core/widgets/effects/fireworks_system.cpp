/*
 * Runs a routine that lets off one firework, waits, and starts again until it is stopped. Each
 * firework is a child of this node with a random place, size, colour and speed, and is destroyed
 * by a timer. The sound loop starts and stops together with the routine.
 */
#include "core/widgets/effects/fireworks_system.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_base.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"

namespace Quindle {

namespace {

// Hue runs from 0 to 1. For hue 0 with full saturation and value, the sectors are 5, 3 and 1,
// which give 1, 0 and 0: red.
Color FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    const float sector = std::fmod(offset + hue * 6, 6.f);
    return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace

void FireworkLayout(Node& root) {
  root.SetSize({520, 520}).AddChild("Sparks").Stretch().Add<Image>("kit/firework");
  root.Add<ClipPlayer>().AddClip(Clip("Fireworks")
                                     .Scale("Sparks", {{0, 0.05f}, {0.2f, 0.75f}, {0.9f, 1}})
                                     .Y("Sparks", {{0.2f, 0}, {0.9f, -40}})
                                     .Alpha("Sparks", {{0.45f, 1}, {0.9f, 0}}));
}

void FireworksSystem::Init() {
  // Init can be called while a routine runs; without this, two would let off fireworks side by
  // side.
  StopAllRoutines();
  StartRoutine(FireworkUpdate());
  SoundBase::PlayLoopContinuous(SoundBase::Clips().fireWorks);
}

void FireworksSystem::StopFireworks() {
  SoundBase::StopLoopContinuous();
  StopAllRoutines();
}

Routine FireworksSystem::FireworkUpdate() {
  for (;;) {
    LetOff();
    co_await Seconds{fireworkEveryXSecond};
  }
}

void FireworksSystem::LetOff() {
  RandomGenerator& random = Random::Visual();
  Node& firework = Instantiate("Firework", fireWorkPrefab, &GetNode());
  firework.SetLocalPosition(GetNode().LocalRect().At({random.Value(), random.Value()}));
  // Only the width is read, so the result is square: 260 to 520 for the default layout.
  firework.SetSize(Vec2(firework.Size().x * random.Range(0.5f, 1.f)));
  firework.GetInChildren<Image>()->color = DrawColor();

  ClipPlayer& player = *firework.Get<ClipPlayer>();
  player.SetSpeed(random.Range(1.f, 1.2f));
  player.Play("Fireworks");
  // The speed is at least 1, so the clip is over when its unscaled length has passed.
  firework.Destroy(player.FindClip("Fireworks")->Length());
}

Color FireworksSystem::DrawColor() const {
  RandomGenerator& random = Random::Visual();
  if (colorsList.empty()) return FromHsv(random.Value(), random.Value(), random.Value());
  return colorsList[random.Range(0, static_cast<int>(colorsList.size()))];
}

}  // namespace Quindle
