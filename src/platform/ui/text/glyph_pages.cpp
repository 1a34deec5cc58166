/*
 * Turns a character, a size and an outline into a white sprite and its box in ems, and remembers
 * the result. Find rounds the size to a step and has the typeface rasterise only what the map
 * lacks. Keep then notes the texture that the sprite landed on, and drops the oldest pages with
 * their glyphs when all together take more than MOST_PAGE_BYTES.
 */
#include "platform/ui/text/glyph_pages.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/base/launch.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "platform/ui/text/typeface.h"

namespace Quindle {
namespace {

// Clear pixels round each glyph, which filtering fades into.
constexpr int GUTTER = 1;

// Sizes come in steps, so that a text that grows and shrinks needs only a few of them.
int RasterSize(float pixelsPerEm) {
  constexpr float STEPS_PER_DOUBLING = 4;
  // The 0.25 lets a size slightly above a step use that step: 33 gives 32, while 40 goes up to 45.
  const float step = std::ceil(std::log2(std::clamp(pixelsPerEm, 14.f, 220.f)) * STEPS_PER_DOUBLING - 0.25f);
  return static_cast<int>(std::round(std::exp2(step / STEPS_PER_DOUBLING)));
}

Sprite WhiteSprite(const GlyphBitmap& glyph) {
  if (glyph.coverage.empty()) return {};
  Bitmap bitmap{glyph.width + 2 * GUTTER, glyph.height + 2 * GUTTER};
  // Clear pixels are white too, so that filtering at the edges blends in no dark colour. Only the
  // alpha varies.
  bitmap.pixels.assign(bitmap.width * bitmap.height * 4, 0xff);
  std::uint8_t* pixel = bitmap.pixels.data();
  const std::uint8_t* coverage = glyph.coverage.data();
  for (int y = -GUTTER; y < glyph.height + GUTTER; ++y) {
    for (int x = -GUTTER; x < glyph.width + GUTTER; ++x, pixel += 4) {
      // The coverage has no gutter, so its pointer moves on only inside the glyph.
      pixel[3] = x >= 0 && x < glyph.width && y >= 0 && y < glyph.height ? *coverage++ : 0;
    }
  }
  return Sprite::FromBitmap(std::move(bitmap));
}

}  // namespace

GlyphPages& GlyphPages::Instance() { return PerLaunch<GlyphPages>(); }

GlyphPages::Glyph GlyphPages::Find(char32_t code, float pixelsPerEm, float outline) {
  const int size = RasterSize(pixelsPerEm);
  // The thinnest outline still gets one pixel, and none gets more than a third of the size.
  const int outlinePixels = outline > 0 ? std::clamp(static_cast<int>(std::round(outline * size)), 1, size / 3) : 0;
  // Size and outline stay far below 65536, so the three parts never overlap.
  const std::uint64_t key = std::uint64_t{code} << 32 | size << 16 | outlinePixels;
  if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

  const GlyphBitmap bitmap = Typeface::Instance().Rasterise(code, size, outlinePixels);
  const Vec2 bottomLeft(bitmap.left - GUTTER, bitmap.top - bitmap.height - GUTTER);
  const Vec2 topRight(bitmap.left + bitmap.width + GUTTER, bitmap.top + GUTTER);
  const Glyph& glyph = m_glyphs[key] = {WhiteSprite(bitmap), {bottomLeft / Vec2(size), topRight / Vec2(size)}};
  Keep(glyph);
  return glyph;
}

std::size_t GlyphPages::PageBytes() const {
  return std::transform_reduce(m_pages.begin(), m_pages.end(), std::size_t{0}, std::plus(),
                               [](const Page& page) { return page.bytes; });
}

void GlyphPages::Keep(const Glyph& glyph) {
  const Sprite::Data* data = glyph.sprite.GetData();
  // A blank glyph has no texture, but stays in the map so that it is not rasterised again.
  if (!data || std::ranges::find(m_pages, data->texture.get(), &Page::texture) != m_pages.end()) return;
  const Vec2 side = data->texture->size;
  m_pages.push_back({data->texture.get(), static_cast<std::size_t>(side.x * side.y) * 4});
  // The newest page always stays, and with it the glyph that Find is about to return. Pages go in
  // the order they were first noted, not by last use; a glyph lost with its page is rasterised
  // again when next asked for.
  while (PageBytes() > MOST_PAGE_BYTES && m_pages.size() > 1) {
    const Texture* oldest = m_pages.front().texture;
    std::erase_if(m_glyphs, [oldest](const auto& entry) {
      const Sprite::Data* sprite = entry.second.sprite.GetData();
      return sprite && sprite->texture.get() == oldest;
    });
    m_pages.erase(m_pages.begin());
  }
}

}  // namespace Quindle
