// Takes pictures of the screen with no window and no display. It keeps its textures from one picture to the next.
#pragma once

#include <memory>

#include "platform/render/bitmap.h"

namespace Quindle {

class Photographer {
 public:
  Photographer();
  ~Photographer();

  // Screen::Size() pixels, opaque.
  Bitmap Take();

 private:
  struct Studio;
  std::unique_ptr<Studio> m_studio;
};

}  // namespace Quindle
