// UTF-8 as the widgets need it. Bytes that are not valid UTF-8 read as U+FFFD, one character each.
#pragma once

#include <string>
#include <string_view>

namespace Quindle::Utf8 {

// Removes the first character from a text that is not empty, and returns it.
char32_t Take(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Quindle::Utf8
