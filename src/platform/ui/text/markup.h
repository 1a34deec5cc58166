// The markup of Text: <color=#RRGGBB[AA]>, <size=N> and <i> with their closing tags, <b> (the type
// is bold already) and <sprite=name> for an inline picture. "<<" is a '<' that opens no tag.
// Anything else between angle brackets is shown as it is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

struct StyledCharacter {
  char32_t code = 0;
  std::optional<std::uint32_t> rgba;  // none: the colour of the text
  float size = 0;                     // 0: the size of the text
  bool italic = false;
  std::string picture;  // the sprite that stands in the character's place
};

std::vector<StyledCharacter> ParseMarkup(std::string_view markup);
std::vector<StyledCharacter> ParseLiteral(std::string_view text);

// Makes a player's own words safe to put into a text with markup.
std::string EscapeMarkup(std::string_view text);

// What a reader sees: no tags and no pictures.
std::string StripMarkup(std::string_view markup);

}  // namespace Quindle
