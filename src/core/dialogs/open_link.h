// A link handed to the desktop, and a message on screen when nothing there can open it.
#pragma once

#include <string>

namespace Quindle {

void OpenLink(const std::string& url);

// What the message names: the recipients of a mail link, else the link itself.
std::string LinkAddress(const std::string& url);

}  // namespace Quindle
