// Mails, handed to the desktop's mail program as links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

// Percent-encodes everything but letters, digits and "-_.~"; a space is "%20".
std::string EscapeURLFunction(std::string_view text);

void sendEMailToSingleRecipient(std::string_view recipient, std::string_view subject, std::string_view body);
void sendEMailToMultypleRecipient(const std::vector<std::string>& recipients, std::string_view subject,
                                  std::string_view body);

// To the support address, with what support needs to know about the player and the device.
void OpenSupportMail();

}  // namespace Quindle
