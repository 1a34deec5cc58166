// One picture of the world as textured quads, sorted and batched. It knows no device, and keeps its textures alive.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace Quindle {

class Node;
class Texture;

struct DrawList {
  struct Vertex {
    // In pixels, from the top left.
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
  };

  // What a run of quads must share to be drawn in one call.
  struct Style {
    Texture* texture = nullptr;
    bool grey = false;
    bool halfSize = false;
    bool additive = false;
    Rect clip;
    bool operator==(const Style&) const = default;
  };

  struct Batch {
    Style style;
    // Null for plain colour.
    std::shared_ptr<Texture> texture;
    int firstVertex = 0;
    int quads = 0;
    bool translucent = false;
  };

  // What the main camera sees, or only one subtree on a clear ground, at `scale` pixels to a screen pixel.
  void Record(float scale = 1, const Node* only = nullptr);

  Vec2 size{0};
  Color background;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace Quindle
