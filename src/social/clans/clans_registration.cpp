/*
 * Registers the clan popups, each with its layout and for the meta scene, and subscribes the clan
 * service to account, chat and language events. RegisterClans does both in one call.
 */
#include "social/clans/clans_registration.h"

#include "core/account/account_events.h"
#include "core/popups/popup_registry.h"
#include "core/texts/language_manager.h"
#include "platform/data/json.h"
#include "social/chat/chat_listener.h"
#include "social/clans/clan_manager.h"
#include "social/clans/popups/clan_edit_popups.h"
#include "social/clans/popups/clan_info_popups.h"

namespace Quindle {
namespace {

// A made-up record for the popup samples. The type and the required level are left out, so
// ClanInfo decides what they are.
ClanInfo SampleClan(const char* name = "Happy Paws", const char* badge = "clan_badge_1") {
  return ClanInfo(Json::Object({{"teamName", name},
                                {"clanBadge", badge},
                                {"clanDesc", "We play a little every day, and always share our lives."},
                                {"memberCount", 12},
                                {"score", 4816},
                                {"weeklyHelp", 37}}));
}

}  // namespace

void RegisterClans() {
  using enum eGamePopups;
  constexpr PopupScenes META = PopupScenes::Meta;
  // A function rather than a value, so the sample is built only when the registry calls it.
  const auto oneClan = [] { return PopupData{SampleClan(), nullptr}; };
  RegisterPopup(CLAN_INFO_POPUP, ClanInfoLayout, META, oneClan);
  RegisterPopup(MY_CLAN_INFO_POPUP, MyClanInfoLayout, META, oneClan);
  RegisterPopup(EDIT_CLAN_INFO_POPUP, EditClanInfoLayout, META, oneClan);
  // The first place is null here and the two clans follow, unlike the popups above, whose clan
  // comes first.
  RegisterPopup(SWITCH_CLAN_POPUP, SwitchClanLayout, META,
                [] { return PopupData{nullptr, SampleClan(), SampleClan("Night Owls", "clan_badge_15")}; });
  RegisterPopup(JOIN_CLAN_POPUP, JoinClanLayout, META);
  RegisterPopup(SELECT_CLAN_BADGE_POPUP, SelectClanBadgeLayout, META);

  ClanManager& clans = ClanManager::Instance();
  AccountEvents::Instance().TeamChatMessageReceived.Add(clans, ClanChatMessageListner);
  clans.chatRefetched.Add(clans, RefreshChatViews);
  AccountEvents::Instance().LocalPlayerReset.Add(clans, &ClanManager::ClanReset);
  // A change of language runs the same reset as a reset of the local player.
  LanguageManager::Instance().languageChanged.Add(clans, &ClanManager::ClanReset);
}

}  // namespace Quindle
