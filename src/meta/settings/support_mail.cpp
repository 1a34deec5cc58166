/*
 * Turns mails into "mailto:" links and passes them to OpenLink. Both other senders end in
 * sendEMailToSingleRecipient, which escapes the subject and the body but puts the recipient into
 * the link as it stands.
 */
#include "meta/settings/support_mail.h"

#include <cctype>

#include "core/account/offline_gs_manager.h"
#include "core/dialogs/open_link.h"
#include "core/player/local_data_manager.h"
#include "core/texts/language_manager.h"
#include "platform/data/build_settings.h"
#include "platform/device/device.h"

namespace Quindle {

std::string EscapeURLFunction(std::string_view text) {
  std::string escaped;
  // Works on bytes, not characters, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". The bytes must be
  // unsigned: isalnum is undefined for negative values other than EOF. The test against 0x80 keeps
  // a locale from letting other letters through.
  for (const unsigned char byte : text) {
    const bool plain =
        byte < 0x80 && (std::isalnum(byte) || std::string_view("-_.~").find(byte) != std::string_view::npos);
    escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

void sendEMailToSingleRecipient(std::string_view recipient, std::string_view subject, std::string_view body) {
  OpenLink(fmt::format("mailto:{}?subject={}&body={}", recipient, EscapeURLFunction(subject), EscapeURLFunction(body)));
}

void sendEMailToMultypleRecipient(const std::vector<std::string>& recipients, std::string_view subject,
                                  std::string_view body) {
  std::string all;
  for (const std::string& recipient : recipients) all += recipient + ",";
  sendEMailToSingleRecipient(all, subject, body);
}

void OpenSupportMail() {
  const BuildSettings& build = BuildSettings::Instance();
  const Device& device = Device::Instance();
  const UserData& player = LocalDataManager::Instance().UserData();
  const std::string& id = OfflineGSManager::Instance()->UserID();
  // The order of these arguments has to agree with the localized body, which gets the player's id
  // twice.
  sendEMailToSingleRecipient(build.supportMailAddress, Localized("strSupportMailSubject"),
                             Localized("strSupportMailBody", id, device.OperatingSystem(), build.version,
                                       device.Model(), EnumName(player.UserSegment()), id, player.PlayerCountry()));
}

}  // namespace Quindle
