// Where the content build's output lies: the folder "content" beside the running program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

// The full path of a file of ours, such as "resources.txt" or "fonts/main.otf". Never pass outside text.
std::string ContentFile(std::string_view relativePath);

// The rows of one of the content build's tab-separated tables. Logs an error when it cannot be read.
std::vector<std::vector<std::string>> ReadContentTable(std::string_view relativePath);

}  // namespace Quindle
