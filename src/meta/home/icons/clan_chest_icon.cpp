/*
 * Keeps the clan chest event up to date when the page comes into view, and offers its popup.
 * OnEnable fetches the details where needed, and the reply goes to OnEventKnown, which starts the
 * posting of waiting stars and may open a popup. A click takes its own path through
 * ClanChestDelegate.
 */
#include "meta/home/icons/clan_chest_icon.h"

#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "core/save/stored.h"
#include "core/sound/sound_base.h"
#include "core/util/utility.h"
#include "core/widgets/text_feedback_manager.h"
#include "meta/home/home_icon.h"
#include "social/clan_chest/clan_chest_event_manager.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

ClanChestEventManager& Chest() { return ClanChestEventManager::Instance(); }

void OpenChestPopupIfKnown() {
  const ClanChestEventInfo* event = Chest().EventInfo();
  if (event && !event->ClanId().empty() && !event->EventId().empty()) OpenPopup(eGamePopups::CLAN_CHEST_EVENT_POPUP);
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

}  // namespace

void ClanChestIcon::OnCreate() { Chest().SetEventInfo({}); }

void ClanChestIcon::OnEnable() {
  if (LocalDataManager::Instance().UserData().CurrentMatchThreeLevel() < MIN_LEVEL) return;
  const ClanChestEventInfo* event = Chest().EventInfo();
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  // Info that belongs to the player's present clan is kept. After a move from clan A to clan B the
  // ids differ, and the details are fetched anew.
  if (event && event->ClanId() == (clan ? clan->ClanId() : "")) return;
  Chest().GetCurrentClanChestEventDetail(BoundTo(*this, [this] { OnEventKnown(); }));
}

void ClanChestIcon::OnEventKnown() {
  ClanChestEventInfo* event = Chest().EventInfo();
  if (!event || !event->IsEventRunning()) return;
  if (Chest().WaitingStars() > 0) {
    // A later arrival can come here again; stopping the earlier wait keeps two routines from
    // posting the same stars.
    m_offlineStarsRoutine.Stop();
    m_offlineStarsRoutine = StartRoutine(PostOfflineStars());
  }
  // After a completed level no popup is opened and the week isn't marked, so a later arrival can
  // still show it.
  if (MetaIngameDataBridge::Instance().levelCompleted) return;

  Stored<std::string> shownWeek("popupOpenChestEventWeekId");
  if (event->EventId().empty() || event->EventWeekId() == shownWeek.Get()) return;
  // An event without a clan id brings the invitation to join. The week is stored afterwards, which
  // ends later arrivals in the same week at the test above.
  OpenPopup(event->ClanId().empty() ? eGamePopups::JOIN_CLAN_OPEN_CHEST_POPUP : eGamePopups::CLAN_CHEST_EVENT_POPUP);
  shownWeek.Set(event->EventWeekId());
}

Routine ClanChestIcon::PostOfflineStars() {
  // The clan may not be known yet, or the player may have none, in which case the wait goes on.
  co_await Until{[] { return ClanManager::Instance().MyClan() != nullptr; }};
  Chest().Contribute(0, [] { Chest().GetCurrentClanChestEventDetail([] {}); });
}

void ClanChestIcon::ClanChestDelegate() {
  if (!Utility::CheckInternet()) return ShowToast("strNoInternet");
  const ClanChestEventInfo* event = Chest().EventInfo();
  if (!ClanManager::Instance().MyClan()) {
    OpenPopup(eGamePopups::JOIN_CLAN_OPEN_CHEST_POPUP);
    SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
  } else if (!event || event->EventId().empty()) {
    Chest().GetCurrentClanChestEventDetail(BoundTo(*this, OpenChestPopupIfKnown));
  } else {
    OpenChestPopupIfKnown();
  }
}

void AddClanChestIcon(Node& column) {
  const HomeIcon parts = AddHomeIcon(column, "ClanChestIcon", "meta/chest_gold", "strTabClan");
  auto& icon = column.Add<ClanChestIcon>();
  icon.clanChestEventIcon = parts.node;
  parts.button->onClick.Add(icon, &ClanChestIcon::ClanChestDelegate);
}

}  // namespace Quindle
