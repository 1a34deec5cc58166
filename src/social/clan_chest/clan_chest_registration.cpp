/*
 * Registers both clan chest popups for the meta scenes and clears the held event when the local
 * player is reset. The progress popup is registered with a function that puts a sample event into
 * the manager, where the popup looks for it.
 */
#include "social/clan_chest/clan_chest_registration.h"

#include "core/account/account_events.h"
#include "core/popups/popup_registry.h"
#include "platform/data/json.h"
#include "platform/time/wall_clock.h"
#include "social/clan_chest/clan_chest_event_manager.h"
#include "social/clan_chest/clan_chest_popups.h"

namespace Quindle {
namespace {

// The popup takes no data, so its sample is the held event.
PopupData HoldSampleEvent() {
  // Both lists use the name as the id, so each sample member matches one giver.
  Json members = Json::Array();
  Json givers = Json::Array();
  // The gifts fall by 4 from 21: 21 + 17 + 13 + 9 + 5 = 65, which agrees with currentStars below.
  // Keep the two in step when changing either.
  for (int stars = 21; const char* name : {"Marguerite Wolkenstein", "Robin", "Kenji", "Ana", "Olu"}) {
    members.Push(Json::Object({{"id", name}}));
    givers.Push(Json::Object({{"userId", name}, {"userName", name}, {"starsContribution", stars}}));
    stars -= 4;
  }
  const Json event = Json::Object({{"runningStatus", true},
                                   {"endDT", (WallClock::UtcNow() + TimeSpan::FromDays(3)).ToUnixMilliseconds()},
                                   {"clanName", "Happy Paws"},
                                   {"currentStars", 65},
                                   {"targetStars", 100},
                                   {"members", members}});
  // This replaces whatever event the manager held.
  ClanChestEventManager::Instance().SetEventInfo(
      ClanChestEventInfo(Json::Object({{"eventData", event}, {"eventLB", givers}})));
  return {};
}

}  // namespace

void RegisterClanChest() {
  RegisterPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP, ClanChestEventLayout, PopupScenes::Meta, HoldSampleEvent);
  RegisterPopup(eGamePopups::JOIN_CLAN_OPEN_CHEST_POPUP, JoinClanOpenChestLayout, PopupScenes::Meta);
  ClanChestEventManager& manager = ClanChestEventManager::Instance();
  // An empty event takes the place of the old one, so the next player does not see the former
  // player's clan chest.
  AccountEvents::Instance().LocalPlayerReset.Add(manager, [&manager] { manager.SetEventInfo({}); });
}

}  // namespace Quindle
