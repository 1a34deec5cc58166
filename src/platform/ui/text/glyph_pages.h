// The glyphs that have been drawn, as sprites on shared pages. Each is rasterised close to its size on screen, so type
// is sharp in any window. One for each launch.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/sprite.h"

namespace Quindle {

class GlyphPages {
 public:
  struct Glyph {
    // White; empty for a glyph without ink.
    Sprite sprite;
    // In ems from the pen.
    Rect box;
  };

  static GlyphPages& Instance();

  // `outline` is in ems.
  Glyph Find(char32_t code, float pixelsPerEm, float outline);

 private:
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

}  // namespace Quindle
