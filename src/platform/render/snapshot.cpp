/*
 * Records the scene at once but draws nothing: a renderer that loads the texture draws the
 * recording then, and halves it towards the size asked for.
 */
#include "platform/render/snapshot.h"

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace Quindle {

Sprite SnapshotScreen(float resolution, const Node* only) {
  const auto recording = std::make_shared<DrawList>();
  recording->Record(1, only);
  const Vec2 size = glm::max(glm::round(recording->size * resolution), Vec2(1));
  return Sprite(std::make_shared<const Sprite::Data>(
      Sprite::Data{"snapshot", std::make_shared<Texture>(recording, size), {Vec2(0), size}, size}));
}

}  // namespace Quindle
