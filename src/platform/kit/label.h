// What a piece of the kit says: a text id ("strPlay"), or Kit::Literal("12") for words that are the
// same in every language. The default says nothing, for a text that the behaviour fills in.
#pragma once

#include <string>
#include <utility>

namespace Quindle::Kit {

struct Label {
  Label() = default;
  Label(const char* textId) : Label(std::string(textId)) {}
  Label(std::string textId) : value(std::move(textId)), isTextId(!value.empty()) {}

  std::string value;
  bool isTextId = false;
};

// May hold markup; pass a player's own words through EscapeMarkup.
inline Label Literal(std::string text) {
  Label label;
  label.value = std::move(text);
  return label;
}

inline Label Literal(int number) { return Literal(std::to_string(number)); }

}  // namespace Quindle::Kit
