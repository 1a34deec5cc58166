// Where a sprite's pixels come from. Sprites share it. It costs no reading and no video memory until a Renderer
// draws it, and the renderer lets its copy go when this is gone.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/base/geometry.h"
#include "platform/render/bitmap.h"

namespace Quindle {

struct DrawList;

class Texture {
 public:
  struct File {
    std::string path;
    bool isAtlas = false;
  };
  // A snapshot: what was on screen, to be rendered if it is ever shown.
  using Recording = std::shared_ptr<const DrawList>;
  using Source = std::variant<File, Bitmap, Recording>;

  Texture(Source source, Vec2 size) : source(std::move(source)), size(size) {}

  // Atlases also exist at half size, for sprites that are drawn much smaller than they were rasterised.
  bool HasHalfSize() const {
    const File* file = std::get_if<File>(&source);
    return file && file->isAtlas;
  }

  Source source;
  const Vec2 size;
  // Whoever changes a Bitmap source, which keeps its size, raises this.
  int revision = 0;
};

}  // namespace Quindle
