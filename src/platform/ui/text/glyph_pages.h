// The glyphs that have been drawn, as sprites on shared pages. Each is rasterised close to its size on screen, so type
// is sharp in any window. The pages that it keeps are bounded in bytes: beyond that the glyphs of the oldest page are
// forgotten, and those still in use are rasterised again onto the newest. One for each launch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.h"

namespace Quindle {

class Texture;

class GlyphPages {
 public:
  struct Glyph {
    // White; empty for a glyph without ink.
    Sprite sprite;
    // In ems from the pen.
    Rect box;
  };

  // Some four pages. A popup that grows rasterises its texts at every step of size, and those pages need not live on.
  static constexpr std::size_t MOST_PAGE_BYTES = std::size_t{9} << 20;

  static GlyphPages& Instance();

  // `outline` is in ems.
  Glyph Find(char32_t code, float pixelsPerEm, float outline);
  // What the textures of the remembered glyphs take.
  std::size_t PageBytes() const;

 private:
  struct Page {
    const Texture* texture = nullptr;
    std::size_t bytes = 0;
  };

  void Keep(const Glyph& glyph);

  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  // Oldest first.
  std::vector<Page> m_pages;
};

}  // namespace Quindle
