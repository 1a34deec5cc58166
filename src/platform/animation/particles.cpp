/*
 * A particle stores just its birth time, lifetime, seed and origin; Draw works out its looks
 * afresh from the seed and its age. Play, Emit and the rate add to m_pending, and OnLateUpdate
 * moves the emitter's time on, removes the expired and gives birth to the pending.
 */
#include "platform/animation/particles.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/render/painter.h"

namespace Quindle {
namespace {

float Pick(RandomGenerator& chance, FloatRange range) { return chance.Range(range.min, range.max); }

template <class T>
T Pick(RandomGenerator& chance, const std::vector<T>& choices) {
  return choices.empty() ? T{} : choices[chance.Range(0, static_cast<int>(choices.size()))];
}

// Where a body has got to that sets off at that velocity, under gravity and a drag proportional to its speed.
Vec2 Travel(Vec2 velocity, Vec2 gravity, float drag, float age) {
  // The formula below would divide by zero without drag.
  if (drag <= 0) return velocity * age + gravity * (age * age / 2);
  // Speed 100 with drag 2 covers about 43 in the first second instead of 100.
  const float coasted = (1 - std::exp(-drag * age)) / drag;
  return velocity * coasted + gravity * ((age - coasted) / drag);
}

}  // namespace

void ParticleEmitter::Play() {
  m_played = true;
  m_playedAt = m_now;
  m_emitting = settings.rate > 0;
  Emit(settings.burst);
}

// They are born at the late update, by when the caller has put the node in its place.
void ParticleEmitter::Emit(int count) { m_pending += count; }

void ParticleEmitter::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
  // Otherwise particles still unborn would appear at the next activation.
  m_pending = 0;
}

void ParticleEmitter::OnLateUpdate() {
  if (!IsAlive()) {
    // An emitter that was never played stays, since it may be waiting for its first Play.
    if (m_played && settings.destroyWhenDone) GetNode().Destroy();
    return;
  }
  const float step = Time::Delta(GetNode().GetClock());
  m_now += step;
  if (m_emitting) {
    m_owed += settings.rate * step;
    m_pending += static_cast<int>(m_owed);
    // The fraction carries over: a rate of 50 with steps of 0.016 owes 0.8, then 1.6, which emits
    // one and keeps 0.6.
    m_owed -= std::floor(m_owed);
    m_emitting = settings.duration <= 0 || m_now - m_playedAt < settings.duration;
  }
  std::erase_if(m_particles, [this](const Particle& particle) { return m_now - particle.born >= particle.lifetime; });
  if (m_pending <= 0) return;
  // In world space the birthplace stays put when the node moves on; otherwise particles move with
  // the node.
  const Vec2 origin = settings.worldSpace ? GetNode().Position() : Vec2(0);
  RandomGenerator& chance = Random::Visual();
  for (; m_pending > 0; --m_pending)
    m_particles.push_back({m_now, Pick(chance, settings.lifetime), chance.Next(), origin});
}

void ParticleEmitter::Draw(Painter& painter) const {
  if (m_particles.empty()) return;
  const Affine toLocal = settings.worldSpace ? GetNode().ToWorld().Inverse() : Affine{};
  for (const Particle& particle : m_particles) {
    // The same seed repeats the same picks in each draw. Their order is therefore part of the
    // look: a pick added or moved changes those after it, and a particle in flight would jump if
    // the order varied.
    RandomGenerator chance(particle.seed);
    const Sprite sprite = Pick(chance, settings.sprites);
    // Also keeps the division by the lifetime below from a zero.
    if (!sprite || particle.lifetime <= 0) continue;
    const auto age = static_cast<float>(m_now - particle.born);
    const float life = age / particle.lifetime;

    const Vec2 start = Vec2{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)} * settings.area;
    const float speed = Pick(chance, settings.speed);
    const Vec2 velocity = Rotated({speed, 0}, Pick(chance, settings.direction));
    const Vec2 at =
        toLocal.Point(particle.worldOrigin) + start + Travel(velocity, settings.gravity, settings.drag, age);
    // Picked in its own statement, because the operands of one sum may be evaluated in either
    // order.
    const float turned = Pick(chance, settings.spin) * age;
    const float angle = Pick(chance, settings.rotation) + turned;
    const float width = Pick(chance, settings.size) * settings.sizeOverLife.Evaluate(life);
    Color tint = color * Pick(chance, settings.colors);
    tint.a *= settings.alphaOverLife.Evaluate(life);

    // The corners lie at -1 and 1, hence the half: a 64 by 32 sprite at width 16 gets a scale of 8
    // by 4.
    const Affine pose = Affine::From(at, angle, sprite.Size() * (width / sprite.Size().x / 2));
    painter.Quad(sprite, {pose.Point({-1, -1}), pose.Point({1, -1}), pose.Point({1, 1}), pose.Point({-1, 1})},
                 {.color = tint, .grey = grey, .additive = additive});
  }
}

}  // namespace Quindle
