// The glyphs that have been drawn, packed into textures. Each is rasterised close to its size on screen, so type is
// sharp in any window. One for each launch.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/sprite.h"

namespace Quindle {

struct GlyphBitmap;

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
  Sprite Pack(const GlyphBitmap& glyph);

  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  std::shared_ptr<Texture> m_page;
  int m_pageCount = 0;
  int m_shelfX = 0;
  int m_shelfY = 0;
  int m_shelfHeight = 0;
};

}  // namespace Quindle
