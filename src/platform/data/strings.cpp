/*
 * Splits, joins and trims texts, and converts between UTF-8 and code points. `TakeCodePoint` is
 * the one decoder: `DecodeUtf8` turns its failures into U+FFFD, while `IsValidUtf8` stops at the
 * first. Letter case, length and prefix work on the decoded points, so an ill-formed byte comes
 * back from `ToLower`, `ToUpper` and `Utf8Prefix` as an encoded U+FFFD.
 */
#include "platform/data/strings.h"

#include <algorithm>
#include <optional>

namespace Quindle {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Removes one code point from the front of a non-empty text, or one byte if it is ill-formed there.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // The number of continuation bytes that the lead byte announces. A stray continuation byte also
  // gets 1 here, and the next line rejects it.
  const std::size_t rest = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF7 || text.size() < rest) return std::nullopt;
  // Keeps the payload bits of the lead byte, 5, 4 or 3 of them. For E2 82 AC that is 2, and the
  // loop makes it 0x82 and then 0x20AC.
  char32_t point = lead & (0x3F >> rest);
  for (const char byte : text.substr(0, rest)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    point = point << 6 | (byte & 0x3F);
  }
  constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
  // Refuses a point written with more bytes than it needs, such as C0 80 for 0, as well as
  // surrogates and anything past the last code point.
  if (point < SMALLEST[rest] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) return std::nullopt;
  // The continuation bytes go only after success. E2 82 41 therefore reads as two failures and
  // then "A", and the letter is not swallowed.
  text.remove_prefix(rest);
  return point;
}

// In both ranges a small letter lies 32 above its capital; the two signs among the accented letters are no letters.
bool IsCapital(char32_t point) {
  return (point >= 'A' && point <= 'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7);
}

}  // namespace

std::string Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  // A text of nothing but `characters`, or an empty one, ends here, so the search from the back
  // below always finds something.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator never splits: the whole text is the one piece, and `ReplaceAll` with an
  // empty `from` changes nothing.
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    if (!piece.empty()) pieces.emplace_back(piece);
    // The last piece has no separator after it, and `min` keeps the removal within the text.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, to recognise the first piece, so an empty first piece is
    // still followed by a separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::u32string points = DecodeUtf8(text);
  for (char32_t& point : points) point += IsCapital(point) ? 32 : 0;
  return EncodeUtf8(points);
}

std::string ToUpper(std::string_view text) {
  std::u32string points = DecodeUtf8(text);
  for (char32_t& point : points) point -= point >= 'a' && IsCapital(point - 32) ? 32 : 0;
  return EncodeUtf8(points);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Changing case keeps the byte length of a well-formed text, so texts of different sizes can be
  // told apart without decoding.
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string points;
  while (!text.empty()) points += TakeCodePoint(text).value_or(REPLACEMENT);
  return points;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  constexpr char32_t LEAD[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t point : codePoints) {
    int rest = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    // The top bits go into the lead byte and six bits into each byte after it: 0x20AC has `rest` 2
    // and gives E2, 82, AC.
    text += static_cast<char>(LEAD[rest] | point >> 6 * rest);
    while (rest-- > 0) text += static_cast<char>(0x80 | (point >> 6 * rest & 0x3F));
  }
  return text;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCodePoint(text)) return false;
  }
  return true;
}

std::size_t Utf8Length(std::string_view text) { return DecodeUtf8(text).size(); }

std::string Utf8Prefix(std::string_view text, std::size_t length) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, length));
}

}  // namespace Quindle
