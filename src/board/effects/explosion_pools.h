// The break effects of plain pieces, made when a level starts so that a cascade creates none.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace Quindle {

class ItemExplB;
class SpriteRenderer;

class ExplosionPools {
 public:
  static constexpr int POOL_SIZE = 100;

  // The effects are children of `host`, which must be unscaled.
  void Build(Node& host, bool bUsingItemExplB);
  // Each gives the first free effect, now in use; none when all are.
  Ref<ItemExplB> GetExplBFromPool();
  // Shown for one second. Its node has an Animator that takes the integer "color", and an ItemAnimEvents.
  Ref<SpriteRenderer> GetExplFromPool();

 private:
  std::vector<Ref<ItemExplB>> itemExplBPool;
  std::vector<Ref<SpriteRenderer>> itemExplPool;
};

}  // namespace Quindle
