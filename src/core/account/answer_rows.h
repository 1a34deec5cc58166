// What the game keeps of a list in a backend's answer: no more than it can show, whatever the answer holds, so that
// the memory that an answer leaves behind does not grow with it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/data/json.h"

namespace Quindle {

// The first `most` items of the list, or all of them; none when it is no list. A list that is cut is logged, once a
// launch for each `what`, which names it in the log. The memory that a large answer took is given back by the backend
// client, on its own thread, once the answer has gone.
std::span<const Json> FirstRows(const Json& list, std::size_t most, std::string_view what);

}  // namespace Quindle
