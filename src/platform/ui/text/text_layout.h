// Sets styled characters in lines. Pure but for the typeface's measures.
#pragma once

#include "platform/ui/text/markup.h"

#include <span>

namespace Quindle {

// The side of an inline picture, in ems.
constexpr float INLINE_PICTURE_SIZE = 1.15f;

struct TextSetting {
  float size = 48;
  float scale = 1;      // shrinks every size, those of the markup too
  float tracking = 0;   // ems added between characters
  float wrapWidth = 0;  // 0: lines end at line feeds only
};

struct TextLayout {
  struct Line {
    float width = 0;
    float baseline = 0;  // down from the top of the block
  };
  struct Glyph {
    size_t character = 0;  // index into the characters that were set
    size_t line = 0;
    float x = 0;  // from the start of its line
    float size = 0;
  };

  std::vector<Line> lines;
  std::vector<Glyph> glyphs;
  float width = 0;
  float height = 0;
  bool splitsWord = false;  // a word was wider than a line
};

TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextSetting& setting);

}  // namespace Quindle
