/*
 * Hands a link to the device and prepares the address that a failure message shows.
 */
#include "core/dialogs/open_link.h"

#include "core/dialogs/dialogs.h"
#include "platform/device/device.h"

namespace Quindle {

void OpenLink(const std::string& url) {
  // Over whatever offered the link, which stays open.
  Device::Instance().OpenUrl(url, [address = LinkAddress(url)] {
    Dialogs::ShowMessage(
        {.titleId = "strLinkFailedTitle", .messageId = "strLinkFailed", .buttonId = "strOkay", .argument = address},
        Dialogs::FORCED);
  });
}

std::string LinkAddress(const std::string& url) {
  constexpr std::string_view MAIL = "mailto:";
  if (!url.starts_with(MAIL)) return url;
  // From "mailto:a,b,?subject=x" this takes "a,b," and the loop leaves "a,b". Without a question
  // mark the count is huge, and substr stops at the end of the string.
  std::string recipients = url.substr(MAIL.size(), url.find('?') - MAIL.size());
  while (recipients.ends_with(',')) recipients.pop_back();
  return recipients;
}

}  // namespace Quindle
