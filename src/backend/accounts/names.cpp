#include "backend/accounts/names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/data/strings.h"
#include "platform/outside/clan_protocol.h"

namespace Quindle::Backend {
namespace {

// Inclusive ranges: the controls, the format characters (zero-width, joiners, bidirectional marks, embeddings,
// overrides and isolates, tags), the line and paragraph separators, and the fillers that draw as nothing.
constexpr std::array<std::pair<char32_t, char32_t>, 22> UNSEEN = {{
    {0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x0600, 0x0605}, {0x061C, 0x061C},
    {0x06DD, 0x06DD}, {0x070F, 0x070F},   {0x115F, 0x1160},   {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F},
    {0x2028, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xFFFD, 0xFFFD},
}};

constexpr std::array<char32_t, 17> SPACES = {0x0020, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                                             0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000};

bool IsUnseen(char32_t point) {
  return std::ranges::any_of(UNSEEN,
                             [point](const auto& range) { return range.first <= point && point <= range.second; });
}

bool IsSpace(char32_t point) { return std::ranges::find(SPACES, point) != SPACES.end(); }

}  // namespace

std::optional<std::string> CleanName(std::string_view text) {
  std::u32string points = DecodeUtf8(text);
  std::erase_if(points, IsUnseen);
  const auto first = std::ranges::find_if_not(points, IsSpace);
  const auto last = std::ranges::find_if_not(points.rbegin(), points.rend(), IsSpace).base();
  std::string name = first < last ? EncodeUtf8(std::u32string_view(first, last)) : std::string();
  if (ClanMessageConstants::HoldsMarker(name)) return std::nullopt;
  return name;
}

}  // namespace Quindle::Backend
