// The game's type: its measures, in ems, and its glyphs as coverage bitmaps. One for each launch.
// Characters that it lacks come from the system's DejaVu Sans Bold where that is installed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Quindle {

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  std::vector<std::uint8_t> coverage;
};

class Typeface {
 public:
  static constexpr float CAP_HEIGHT = 0.73f;
  static constexpr float LINE_HEIGHT = 1.18f;

  static Typeface& Instance();
  Typeface();
  ~Typeface();

  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);

  // The glyph at `size` pixels an em, fattened all round by `outline` pixels.
  GlyphBitmap Rasterise(char32_t code, int size, int outline);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> m_fonts;
};

}  // namespace Quindle
