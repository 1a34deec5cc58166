// The names that players give: display names and clan names. Others see them beside chat messages, in rankings and in
// groups, so a name shows all that it holds: what cannot be seen, or turns the text around it, is taken out, and a
// marker text, which would read as a request or a notice, is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quindle::Backend {

// Without controls, format characters (zero-width, bidirectional and the like), line and paragraph separators and
// default ignorable characters, composed (NFC) and trimmed of blanks; empty when nothing visible is left, none when
// the name holds a marker text.
std::optional<std::string> CleanName(std::string_view text);

}  // namespace Quindle::Backend
