/*
 * Turns a marked-up string into a flat list of characters, each carrying the style in force where
 * it stood. One reader eats the text from the front, trying an escaped bracket, then a tag, then a
 * plain UTF-8 character. Opening tags push a colour or size, or count up the italics; closing tags
 * undo the latest, and each appended character copies what is on top. Literal text takes the same
 * path, with its brackets doubled first.
 */
#include "platform/ui/text/markup.h"

#include "platform/ui/text/utf8.h"

#include <charconv>

namespace Quindle {

namespace {

constexpr char32_t PICTURE_CHARACTER = 0xFFFC;
constexpr std::uint32_t LARGEST_SIZE = 400;

// The digits must be a number from end to end: "12px", an empty string and a value beyond 32 bits
// all give nothing.
std::optional<std::uint32_t> ReadNumber(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number, base);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

class MarkupReader {
 public:
  std::vector<StyledCharacter> Read(std::string_view markup) && {
    while (!markup.empty()) {
      // The escape has to be tried before a tag, so "<<i>" gives '<' and then a plain "i>". A '<'
      // that opens no known tag falls through to the last branch, which takes it as a character,
      // so each pass shortens the text.
      if (TakePrefix(markup, "<<"))
        Append('<');
      else if (!TakeTag(markup))
        Append(Utf8::Take(markup));
    }
    return std::move(m_characters);
  }

 private:
  void Append(char32_t code, std::string_view picture = {}) {
    m_characters.push_back({code, m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                            m_sizes.empty() ? 0.f : static_cast<float>(m_sizes.back()), m_italics > 0,
                            std::string(picture)});
  }

  bool TakeTag(std::string_view& markup) {
    if (markup.front() != '<') return false;
    const size_t end = markup.find('>');
    if (end == std::string_view::npos || !Apply(markup.substr(1, end - 1))) return false;
    markup.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (TakePrefix(tag, "color=#")) {
      const auto color = ReadNumber(tag, 16);
      if (!color || (tag.size() != 6 && tag.size() != 8)) return false;
      // Six digits are opaque: FF8000 becomes 0xFF8000FF. Eight already end in their alpha.
      m_colors.push_back(tag.size() == 6 ? *color << 8 | 0xFF : *color);
    } else if (TakePrefix(tag, "size=")) {
      const auto size = ReadNumber(tag, 10);
      if (!size || *size > LARGEST_SIZE) return false;
      m_sizes.push_back(*size);
    } else if (TakePrefix(tag, "sprite=")) {
      Append(PICTURE_CHARACTER, tag);
    } else if (tag == "/color" && !m_colors.empty()) {
      m_colors.pop_back();
    } else if (tag == "/size" && !m_sizes.empty()) {
      m_sizes.pop_back();
    } else if (tag == "i") {
      ++m_italics;
    } else if (tag == "/i" && m_italics > 0) {
      --m_italics;
    } else {
      // Bold tags vanish without effect. Anything else, a closing tag with nothing open included,
      // is refused and so stays in the text.
      return tag == "b" || tag == "/b";
    }
    return true;
  }

  std::vector<StyledCharacter> m_characters;
  std::vector<std::uint32_t> m_colors;
  std::vector<std::uint32_t> m_sizes;
  int m_italics = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view markup) { return MarkupReader().Read(markup); }

std::vector<StyledCharacter> ParseLiteral(std::string_view text) { return ParseMarkup(EscapeMarkup(text)); }

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char byte : text) escaped.append(byte == '<' ? 2 : 1, byte);
  return escaped;
}

std::string StripMarkup(std::string_view markup) {
  std::u32string codes;
  for (const StyledCharacter& character : ParseMarkup(markup))
    if (character.picture.empty()) codes += character.code;
  return Utf8::Encode(codes);
}

}  // namespace Quindle
