// A simple particle emitter: bursts, streams and trails. Purely visual: it draws from the visual generator.
// Lengths are in the node's own units (world units on the board, reference pixels on a canvas).
#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/graphic.h"

namespace Quindle {

// Each particle draws its own value from the range.
struct FloatRange {
  FloatRange(float both = 0) : min(both), max(both) {}
  FloatRange(float min, float max) : min(min), max(max) {}
  float min;
  float max;
};

struct ParticleSettings {
  // Each particle picks one sprite and one colour.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  // Emitted at once by Play.
  int burst = 0;
  // Emitted each second, for `duration` seconds; a duration of 0 never ends.
  float rate = 0;
  float duration = 0;
  FloatRange lifetime{0.5f};
  FloatRange speed{0};
  // Degrees; 90 is up.
  FloatRange direction{0, 360};
  // The width of a particle.
  FloatRange size{0.3f};
  FloatRange rotation{0, 360};
  FloatRange spin{0};
  // Particles start within this box round the node.
  Vec2 area{0};
  Vec2 gravity{0};
  // The rate at which speed decays, per second.
  float drag = 0;
  // Over a life that runs from 0 to 1.
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0.6f, 1}, {1, 0}};
  // Particles stay where they were emitted when the node moves on: a trail.
  bool worldSpace = false;
  bool playOnEnable = true;
  // Destroys the node once emission is over and the last particle has died.
  bool destroyWhenDone = false;
};

class ParticleEmitter : public Graphic {
 public:
  explicit ParticleEmitter(ParticleSettings settings) : settings(std::move(settings)) {}

  void Play();
  // Living particles play out.
  void Stop() { m_emitting = false; }
  void Emit(int count);
  void Clear() { m_particles.clear(); }
  bool IsAlive() const { return m_emitting || m_pending > 0 || !m_particles.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Draw(Painter& painter) const override;

  ParticleSettings settings;

 private:
  // Its path is a closed form of its age, so a frame that is not drawn moves nothing.
  struct Particle {
    double born;
    float lifetime;
    std::uint64_t seed;
    Vec2 worldOrigin;
  };

  std::vector<Particle> m_particles;
  double m_now = 0;
  double m_playedAt = 0;
  float m_owed = 0;
  int m_pending = 0;
  bool m_emitting = false;
  bool m_played = false;
};

}  // namespace Quindle
