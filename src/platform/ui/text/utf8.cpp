/*
 * Converts between UTF-8 and code points. Take removes at least one byte at each call, so Decode
 * comes to an end on any input; after a sequence that is cut short or broken, reading resumes at
 * the byte behind its lead.
 */
#include "platform/ui/text/utf8.h"

#include <bit>

namespace Quindle::Utf8 {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;
// Indexed by the sequence's length in bytes. A smaller code was written longer than it need be: C0
// 80 gives 0, below 0x80, and is refused.
constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
}  // namespace

char32_t Take(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || text.size() < length - 1) return REPLACEMENT;
  char32_t code = lead & (0x7Fu >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return REPLACEMENT;
    code = code << 6 | (byte & 0x3F);
  }
  text.remove_prefix(length - 1);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < SMALLEST_OF_LENGTH[length] || code > 0x10FFFF || surrogate ? REPLACEMENT : code;
}

std::u32string Decode(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += Take(text);
  return codes;
}

std::string Encode(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The cast keeps the low eight bits. U+20AC has two trailing bytes, so the lead is E0 | 2 =
    // E2, followed by 82 and AC.
    const unsigned lead = trailing == 0 ? 0 : 0xFF80u >> trailing;
    bytes += static_cast<char>(lead | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return bytes;
}

}  // namespace Quindle::Utf8
