/*
 * Answers which box lies under a world point, and moves flung nodes. Colliders add themselves to a
 * per-launch list when enabled and leave it when disabled, and OverlapPoint searches that list in
 * full. A FlungBody keeps its own velocity, which forces change at once and OnUpdate turns into
 * movement.
 */
#include "platform/scene/physics.h"

#include "platform/base/launch.h"

namespace Quindle {
namespace {

constexpr Vec2 GRAVITY{0, -9.81f};

struct Colliders {
  std::vector<BoxCollider*> enabled;
};

}  // namespace

Ref<BoxCollider> BoxCollider::OverlapPoint(Vec2 world) {
  BoxCollider* nearest = nullptr;
  for (BoxCollider* collider : PerLaunch<Colliders>().enabled) {
    if (!collider->Contains(world)) continue;
    // The comparison is strict, so of two at equal depth the one enabled first wins.
    if (!nearest || collider->GetNode().Depth() < nearest->GetNode().Depth()) nearest = collider;
  }
  return nearest;
}

bool BoxCollider::Contains(Vec2 world) const {
  const Rect box = Rect::Around(offset, size);
  const Affine toWorld = GetNode().ToWorld();
  // The upright bounds come first, because a node scaled to nothing maps every point to its own middle.
  return toWorld.Bounds(box).Contains(world) && box.Contains(toWorld.Inverse().Point(world));
}

void BoxCollider::OnEnable() { PerLaunch<Colliders>().enabled.push_back(this); }

void BoxCollider::OnDisable() { std::erase(PerLaunch<Colliders>().enabled, this); }

void FlungBody::AddForce(Vec2 force) { velocity += force * Time::FIXED_STEP; }

void FlungBody::AddRelativeForce(Vec2 force) { AddForce(Rotated(force, GetNode().Rotation())); }

void FlungBody::OnUpdate() {
  const float step = Time::Delta();
  Node& node = GetNode();
  // Velocity changes before it is used, so gravity already counts in this frame: from rest, a step
  // of 0.1 gives a speed of -0.981 and a move of -0.0981.
  velocity += GRAVITY * gravityScale * step;
  node.SetPosition(node.Position() + velocity * step).SetLocalRotation(node.LocalRotation() + angularVelocity * step);
}

}  // namespace Quindle
