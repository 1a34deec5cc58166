/*
 * Builds motions as closures over their amounts and periods, and passes the sprite's four corners
 * through the current one when it is drawn. Start keeps the closure and the clock's reading, from
 * which Draw takes the elapsed seconds. Calling Start again therefore begins the new motion at
 * zero.
 */
#include "board/effects/idle_sprite.h"

#include <cmath>
#include <numbers>

#include "platform/render/painter.h"

namespace Quindle {
namespace {

float Wave(double seconds, float period) {
  return static_cast<float>(std::sin(2 * std::numbers::pi * seconds / period));
}

}  // namespace

IdleSprite::Motion IdleSprite::Breathe(float amount, float period) {
  return [=](double seconds) {
    // The remainder lies between -0.5 and 0.5, so the depth rises and falls evenly: with amount
    // 0.1 and period 2 it is 0.1 after one second and 0.05 after 1.5.
    const float depth = amount * 2 * static_cast<float>(std::abs(std::remainder(seconds / period, 1.0)));
    return Affine::From(Vec2(0), 0, {1 - depth, 1 + depth});
  };
}

IdleSprite::Motion IdleSprite::Rock(float degrees, float period) {
  return [=](double seconds) { return Affine::From(Vec2(0), degrees * Wave(seconds, period), Vec2(1)); };
}

IdleSprite::Motion IdleSprite::Bob(float height, float period) {
  return [=](double seconds) { return Affine::From({0, height * Wave(seconds, period)}, 0, Vec2(1)); };
}

IdleSprite::Motion IdleSprite::Twinkle(float amount, float period, float degreesPerSecond) {
  return [=](double seconds) {
    // Whole turns are dropped while still in double, since a float would lose the small steps of a
    // large angle.
    const auto turn = static_cast<float>(std::fmod(seconds * degreesPerSecond, 360));
    return Affine::From(Vec2(0), turn, Vec2(1 + amount * Wave(seconds, period)));
  };
}

void IdleSprite::Start(Motion motion) {
  m_motion = std::move(motion);
  m_started = Time::Now();
}

void IdleSprite::Draw(Painter& painter) const {
  if (!m_motion || !sprite) return SpriteRenderer::Draw(painter);
  const Affine pose = m_motion(Time::Now() - m_started);
  const Vec2 half = Size() / 2.f;
  painter.Quad(sprite,
               {pose.Point(-half), pose.Point({half.x, -half.y}), pose.Point(half), pose.Point({-half.x, half.y})},
               {.color = color, .grey = grey, .additive = additive});
}

}  // namespace Quindle
