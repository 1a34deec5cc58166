// Takes pictures of the screen with no window and no display. It keeps its textures from one picture to the next.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/render/bitmap.h"

namespace Quindle {

class Photographer {
 public:
  // The textures that it keeps may be bounded as a Renderer's; by default it keeps all that it has drawn lately,
  // since a picture is taken now and then and loading is slow without a graphics card.
  explicit Photographer(std::optional<std::size_t> textureBudget = {});
  ~Photographer();

  // Screen::Size() pixels, opaque.
  Bitmap Take();
  std::size_t TextureBytes() const;

 private:
  struct Studio;
  std::optional<std::size_t> m_textureBudget;
  std::unique_ptr<Studio> m_studio;
};

}  // namespace Quindle
