/*
 * Measures type in ems and draws its glyphs as coverage bitmaps through SDL_ttf. Fonts opens each
 * combination of face, size and outline when it is first asked for and keeps it until it is
 * destroyed. Advances and kernings are measured at one large size and remembered; Rasterise picks
 * the font in the same way, adds the outline's ring to the glyph's body and trims the sum.
 */
#include "platform/ui/text/typeface.h"

#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/device/content_folder.h"
#include "platform/ui/text/utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace Quindle {

namespace {

constexpr const char* FALLBACK_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Measures come back in whole pixels; at this size one pixel is only 0.002 em.
constexpr int MEASURING_SIZE = 500;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Lays a rendered glyph over the bitmap, with its top left corner at (x, y).
void Stamp(GlyphBitmap& bitmap, const SDL_Surface& glyph, int x, int y) {
  // Clips at the right and bottom edges only, so x and y must not be negative. Overlapping
  // coverage adds up and stops at 255.
  for (int row = 0; row < std::min(glyph.h, bitmap.height - y); ++row) {
    // Rows of a surface may be padded, so they are stepped by pitch and not by width.
    const auto* source = static_cast<const std::uint8_t*>(glyph.pixels) + row * glyph.pitch;
    std::uint8_t* target = &bitmap.coverage[(y + row) * bitmap.width + x];
    for (int column = 0, end = std::min(glyph.w, bitmap.width - x); column < end; ++column)
      target[column] = static_cast<std::uint8_t>(std::min(255, target[column] + source[column]));
  }
}

// Cuts away the empty margins and moves the origin to match: three empty columns add 3 to left,
// two empty rows on top take 2 from top. A bitmap without ink comes back with no size at all.
GlyphBitmap Trimmed(const GlyphBitmap& bitmap) {
  int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
  const std::uint8_t* pixel = bitmap.coverage.data();
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      if (*pixel++) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
  if (right < 0) return {};
  GlyphBitmap trimmed{right - left + 1, bottom - top + 1, bitmap.left + left, bitmap.top - top, {}};
  for (int y = top; y <= bottom; ++y) {
    const auto row = bitmap.coverage.begin() + y * bitmap.width + left;
    trimmed.coverage.insert(trimmed.coverage.end(), row, row + trimmed.width);
  }
  return trimmed;
}

}  // namespace

struct Typeface::Fonts {
  Fonts() { TTF_Init(); }
  ~Fonts() {
    // The fonts have to be closed before the library shuts down; left to the member's own
    // destruction, they would be closed after it.
    opened.clear();
    TTF_Quit();
  }

  TTF_Font* Open(bool fallback, int size, int outline) {
    // A font that fails to open stays in the map as null, so the file is not tried again, nor the
    // error logged again, for the same key.
    const auto [entry, isNew] = opened.try_emplace({fallback, size, outline}, nullptr, &TTF_CloseFont);
    if (!isNew) return entry->second.get();
    entry->second.reset(TTF_OpenFont(fallback ? FALLBACK_FILE : ContentFile("fonts/main.otf").c_str(), size));
    if (TTF_Font* font = entry->second.get()) {
      TTF_SetFontHinting(font, TTF_HINTING_NONE);
      // The outline is a state of the font itself, which is why it is part of the key.
      TTF_SetFontOutline(font, outline);
    } else if (!fallback) {
      Log::Error("Cannot open the font: {}", TTF_GetError());
    }
    return entry->second.get();
  }

  bool Has(bool fallback, char32_t code) {
    TTF_Font* font = Open(fallback, MEASURING_SIZE, 0);
    return font && TTF_GlyphIsProvided32(font, code);
  }

  TTF_Font* For(char32_t code, int size, int outline = 0) {
    // The fallback serves only what it has and the main font lacks. A character that neither has
    // is left to the main font.
    return Open(!Has(false, code) && Has(true, code), size, outline);
  }

  int Width(std::u32string_view text) {
    int width = 0;
    // Needs the main font to be open; Kerning makes sure of that by asking Has first.
    TTF_SizeUTF8(Open(false, MEASURING_SIZE, 0), Utf8::Encode(text).c_str(), &width, nullptr);
    return width;
  }

  std::map<std::tuple<bool, int, int>, FontPointer> opened;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

Typeface& Typeface::Instance() { return PerLaunch<Typeface>(); }

Typeface::Typeface() : m_fonts(std::make_unique<Fonts>()) {}
// Defined here because destroying the pointer needs the complete Fonts, which the header only
// declares.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t code) {
  const auto [entry, isNew] = m_fonts->advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    if (TTF_Font* font = m_fonts->For(code, MEASURING_SIZE))
      TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / MEASURING_SIZE;
  }
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper half of the key, so AV and VA are separate pairs. A pair
  // with a character that the main font lacks keeps a kerning of 0.
  const auto [entry, isNew] = m_fonts->kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew && m_fonts->Has(false, left) && m_fonts->Has(false, right)) {
    // The font keeps its pairs where only the shaper looks, so measure the pair with and without a
    // neutral stem between its halves. The outer stems keep overhangs out of the widths.
    const int together = m_fonts->Width(std::u32string{'|', left, right, '|'});
    const int apart = m_fonts->Width(std::u32string{'|', left, '|', right, '|'});
    // The second width has one stem more, so its advance is added back. With widths of 1000 and
    // 1150 and a stem of 0.25 em, the kerning is -0.3 + 0.25 = -0.05 em.
    entry->second = static_cast<float>(together - apart) / MEASURING_SIZE + Advance('|');
  }
  return entry->second;
}

GlyphBitmap Typeface::Rasterise(char32_t code, int size, int outline) {
  TTF_Font* font = m_fonts->For(code, size);
  if (!font) return {};
  // The palette indices of a shaded glyph are its coverage.
  const auto render = [code](TTF_Font* from) {
    return SurfacePointer(TTF_RenderGlyph32_Shaded(from, code, {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
  };
  const SurfacePointer body = render(font);
  if (!body) return {};

  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
  // Room for the outline on each side: a body of 40 by 60 with an outline of 3 gets 46 by 66 and
  // sits at (3, 3), while the ring starts in the corner. If the glyph reaches 2 pixels left of the
  // pen, left is -5.
  GlyphBitmap bitmap{body->w + 2 * outline,
                     body->h + 2 * outline,
                     std::min(minX, 0) - outline,
                     std::max(TTF_FontAscent(font), maxY) + outline,
                     {}};
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width * bitmap.height));
  Stamp(bitmap, *body, outline, outline);
  if (TTF_Font* stroker = outline > 0 ? m_fonts->For(code, size, outline) : nullptr)
    if (const SurfacePointer ring = render(stroker)) Stamp(bitmap, *ring, 0, 0);
  return Trimmed(bitmap);
}

}  // namespace Quindle
