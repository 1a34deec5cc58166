#include "platform/ui/text/glyph_pages.h"

#include <algorithm>
#include <cmath>

#include "platform/base/launch.h"
#include "platform/render/texture.h"
#include "platform/ui/text/typeface.h"

namespace Quindle {
namespace {

constexpr int PAGE_SIDE = 512;
// Beyond this everything is forgotten, and what is still in use is rasterised again.
constexpr int MOST_PAGES = 16;
// Clear pixels round each glyph, which filtering fades into.
constexpr int GUTTER = 1;

// Sizes come in steps, so that a text that grows and shrinks needs only a few of them.
int RasterSize(float pixelsPerEm) {
  constexpr float STEPS_PER_DOUBLING = 4;
  const float step = std::ceil(std::log2(std::clamp(pixelsPerEm, 14.f, 220.f)) * STEPS_PER_DOUBLING - 0.25f);
  return static_cast<int>(std::round(std::exp2(step / STEPS_PER_DOUBLING)));
}

std::shared_ptr<Texture> BlankPage() {
  Bitmap bitmap{PAGE_SIDE, PAGE_SIDE, std::vector<std::uint8_t>(PAGE_SIDE * PAGE_SIDE * 4, 0xff)};
  std::uint8_t* pixels = bitmap.pixels.data();
  for (int i = 0; i < PAGE_SIDE * PAGE_SIDE; ++i) pixels[i * 4 + 3] = 0;
  return std::make_shared<Texture>(std::move(bitmap), Vec2(PAGE_SIDE));
}

}  // namespace

GlyphPages& GlyphPages::Instance() { return PerLaunch<GlyphPages>(); }

GlyphPages::Glyph GlyphPages::Find(char32_t code, float pixelsPerEm, float outline) {
  const int size = RasterSize(pixelsPerEm);
  const int outlinePixels = outline > 0 ? std::clamp(static_cast<int>(std::round(outline * size)), 1, size / 3) : 0;
  const std::uint64_t key = std::uint64_t{code} << 32 | size << 16 | outlinePixels;
  if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

  if (m_pageCount > MOST_PAGES) *this = {};
  const GlyphBitmap bitmap = Typeface::Instance().Rasterise(code, size, outlinePixels);
  const Vec2 bottomLeft(bitmap.left - GUTTER, bitmap.top - bitmap.height - GUTTER);
  const Vec2 topRight(bitmap.left + bitmap.width + GUTTER, bitmap.top + GUTTER);
  return m_glyphs[key] = {Pack(bitmap), {bottomLeft / Vec2(size), topRight / Vec2(size)}};
}

Sprite GlyphPages::Pack(const GlyphBitmap& glyph) {
  const int width = glyph.width + 2 * GUTTER;
  const int height = glyph.height + 2 * GUTTER;
  if (glyph.coverage.empty() || std::max(width, height) > PAGE_SIDE) return {};
  if (m_shelfX + width > PAGE_SIDE) {
    m_shelfX = 0;
    m_shelfY += std::exchange(m_shelfHeight, 0);
  }
  if (!m_page || m_shelfY + height > PAGE_SIDE) {
    m_page = BlankPage();
    ++m_pageCount;
    m_shelfX = m_shelfY = m_shelfHeight = 0;
  }

  const std::uint8_t* coverage = glyph.coverage.data();
  for (int y = 0; y < glyph.height; ++y) {
    std::uint8_t* row =
        &std::get<Bitmap>(m_page->source).pixels[((m_shelfY + GUTTER + y) * PAGE_SIDE + m_shelfX + GUTTER) * 4];
    for (int x = 0; x < glyph.width; ++x) row[x * 4 + 3] = *coverage++;
  }
  ++m_page->revision;

  const Vec2 corner(m_shelfX, m_shelfY);
  const Vec2 size(width, height);
  m_shelfX += width;
  m_shelfHeight = std::max(m_shelfHeight, height);
  return Sprite(
      std::make_shared<Sprite::Data>(Sprite::Data{.texture = m_page, .region = {corner, corner + size}, .size = size}));
}

}  // namespace Quindle
