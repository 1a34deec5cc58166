// All the physics that the game needs: finding what lies under a point, and throwing things.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 size = Vec2(1)) : size(size) {}

  // The enabled collider under a world point. Of several, the nearest (least depth), so a piece comes before its cell.
  static Ref<BoxCollider> OverlapPoint(Vec2 world);

  bool Contains(Vec2 world) const;

  void OnEnable() override;
  void OnDisable() override;

  // In the node's own space.
  Vec2 size;
  Vec2 offset{0};
};

// Moves its node through the world under gravity, on game time. It collides with nothing.
class FlungBody : public Component {
 public:
  // A force that acts on a mass of 1 for one fixed step; the relative one turns with the node.
  void AddForce(Vec2 force);
  void AddRelativeForce(Vec2 force);

  void OnUpdate() override;

  Vec2 velocity{0};
  // Degrees a second.
  float angularVelocity = 0;
  float gravityScale = 1;
};

}  // namespace Quindle
