// The names that players give: display names and clan names. Others see them beside chat messages, in rankings and in
// groups, so a name shows all that it holds: what cannot be seen, or turns the text around it, is taken out, and a
// marker text, which would read as a request or a notice, is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quindle::Backend {

// Without control, zero-width, bidirectional and other invisible characters, and trimmed of spaces; none when the
// name holds a marker text.
std::optional<std::string> CleanName(std::string_view text);

}  // namespace Quindle::Backend
