/*
 * Breaks styled characters into lines and gives each glyph its place on them. Set alternates
 * between FindLineEnd, which measures ahead, and AddLine, which records the glyphs and grows the
 * block. Both add up the same gaps and advances, so a line is as wide when placed as when
 * measured.
 */
#include "platform/ui/text/text_layout.h"

#include "platform/ui/text/typeface.h"

#include <algorithm>

namespace Quindle {

namespace {

// A text in a box that was sized to it must not wrap for a rounding error.
constexpr float WRAP_TOLERANCE = 0.01f;

class LineSetter {
 public:
  LineSetter(std::span<const StyledCharacter> characters, const TextSetting& setting)
      : m_characters(characters), m_setting(setting) {}

  TextLayout Set() && {
    for (size_t start = 0; start < m_characters.size();) {
      const size_t end = FindLineEnd(start);
      AddLine(start, end);
      start = end;
    }
    return std::move(m_layout);
  }

 private:
  bool IsBlank(size_t i) const { return m_characters[i].code <= ' '; }

  float Size(size_t i) const {
    return (m_characters[i].size > 0 ? m_characters[i].size : m_setting.size) * m_setting.scale;
  }

  float Advance(size_t i) const {
    const StyledCharacter& character = m_characters[i];
    if (!character.picture.empty()) return INLINE_PICTURE_SIZE * Size(i);
    return character.code < ' ' ? 0 : m_typeface.Advance(character.code) * Size(i);
  }

  // The first character of a line has no gap, which also keeps i - 1 within the line. Beside a
  // blank there is no kerning, but tracking still counts.
  float GapBefore(size_t i, size_t lineStart) const {
    if (i == lineStart) return 0;
    const bool kerns = !IsBlank(i) && !IsBlank(i - 1);
    const float kerning = kerns ? m_typeface.Kerning(m_characters[i - 1].code, m_characters[i].code) : 0;
    return (kerning + m_setting.tracking) * Size(i);
  }

  size_t FindLineEnd(size_t start) {
    size_t lastBreak = start;
    float width = 0;
    for (size_t i = start; i < m_characters.size(); ++i) {
      // The line feed belongs to the line that it ends, so an empty line still has a character to
      // take its height from.
      if (m_characters[i].code == '\n') return i + 1;
      width += GapBefore(i, start) + Advance(i);
      const bool overflows = m_setting.wrapWidth > 0 && width > m_setting.wrapWidth + WRAP_TOLERANCE;
      // Blanks may hang over the edge. Requiring i > start leaves at least one character on a line
      // however narrow the box is, without which Set would never finish.
      if (overflows && !IsBlank(i) && i > start) {
        m_layout.splitsWord |= lastBreak == start;
        // When the last letter of "aaa bbb" overflows, lastBreak is 4 and the whole of "bbb" moves
        // down. With no break yet, the word is cut before i.
        return lastBreak == start ? i : lastBreak;
      }
      if (IsBlank(i) || m_characters[i].code == '-') lastBreak = i + 1;
    }
    return m_characters.size();
  }

  void AddLine(size_t start, size_t end) {
    float pen = 0, width = 0, tallest = 0;
    for (size_t i = start; i < end; ++i) {
      pen += GapBefore(i, start);
      m_layout.glyphs.push_back({i, m_layout.lines.size(), pen, Size(i)});
      pen += Advance(i);
      tallest = std::max(tallest, Size(i));
      if (!IsBlank(i)) width = pen;
    }
    // Capitals stand in the middle of their line, so a centred label looks centred.
    const float height = tallest * Typeface::LINE_HEIGHT;
    // At size 100 a line is 118 high and its capitals 73, so the baseline lies 95.5 down, with
    // 22.5 free above and below the capitals.
    m_layout.lines.push_back({width, m_layout.height + (height + tallest * Typeface::CAP_HEIGHT) / 2});
    m_layout.width = std::max(m_layout.width, width);
    m_layout.height += height;
  }

  std::span<const StyledCharacter> m_characters;
  const TextSetting& m_setting;
  Typeface& m_typeface = Typeface::Instance();
  TextLayout m_layout;
};

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextSetting& setting) {
  return LineSetter(characters, setting).Set();
}

}  // namespace Quindle
