#include "backend/accounts/names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <cstdint>

#include "platform/outside/clan_protocol.h"

namespace Quindle::Backend {
namespace {

// A symbol to Unicode, but it draws as a space.
constexpr UChar32 BRAILLE_BLANK = 0x2800;

constexpr std::uint32_t UNSEEN_CATEGORIES = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;

// Controls, format characters (zero-width ones, joiners, bidirectional marks and overrides, tags, and the like),
// separators of lines and paragraphs, and whatever Unicode says a renderer may draw as nothing.
bool IsUnseen(UChar32 point) {
  return (U_GET_GC_MASK(point) & UNSEEN_CATEGORIES) != 0 ||
         u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBlank(UChar32 point) { return u_isUWhiteSpace(point) || point == BRAILLE_BLANK; }

}  // namespace

std::optional<std::string> CleanName(std::string_view text) {
  const icu::UnicodeString given =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  icu::UnicodeString kept;
  for (std::int32_t index = 0; index < given.length(); index = given.moveIndex32(index, 1)) {
    if (const UChar32 point = given.char32At(index); !IsUnseen(point)) kept.append(point);
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* composition = icu::Normalizer2::getNFCInstance(status);
  const icu::UnicodeString name = U_SUCCESS(status) ? composition->normalize(kept, status) : kept;
  if (U_FAILURE(status)) return std::nullopt;

  std::int32_t first = 0;
  while (first < name.length() && IsBlank(name.char32At(first))) first = name.moveIndex32(first, 1);
  std::int32_t end = name.length();
  while (end > first && IsBlank(name.char32At(name.moveIndex32(end, -1)))) end = name.moveIndex32(end, -1);
  std::string cleaned;
  name.tempSubStringBetween(first, end).toUTF8String(cleaned);
  if (ClanMessageConstants::HoldsMarker(cleaned)) return std::nullopt;
  return cleaned;
}

}  // namespace Quindle::Backend
