// Text to copy and paste: the desktop's clipboard while a window is open, else one that the launch keeps to itself, so
// that a run without a window never reads or changes the person's clipboard.
#pragma once

#include <string>
#include <string_view>

namespace Quindle::Clipboard {

// Empty when the clipboard holds no text.
std::string Text();
void SetText(std::string_view text);

}  // namespace Quindle::Clipboard
