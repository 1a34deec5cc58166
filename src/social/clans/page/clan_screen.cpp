/*
 * Chooses which of five views the clan page shows and keeps it current. A showing checks the lock,
 * then the connection, then asks the clan service, whose answer leads to EnableClanPanel; that
 * method reads the service's state afresh, so its callers pass no clan.
 */
#include "social/clans/page/clan_screen.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/utility.h"
#include "social/chat/clan_chat_panel.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"
#include "social/clans/page/clan_lists.h"
#include "social/clans/page/my_clan_panel.h"

namespace Quindle {
namespace {

void OfferNameOnce() {
  CustomDataManager& store = *CustomDataManager::Instance();
  if (store.GetInt("PlayerNamePopupShown") != 0) return;
  // Marked before the popup opens, so a player who closes it without a name is not asked again
  // here.
  store.SetInt("PlayerNamePopupShown", 1);
  OpenPopup(eGamePopups::PLAYER_NAME);
}

}  // namespace

void ClanScreen::ShowOnly(const Node& view) {
  // Compares addresses, so `view` must be one of these five; for another node all of them would be
  // hidden.
  for (Node* each : {loadingObj, lockPanel, noInternetPanel, noClanPanel, inClanPanel}) each->SetActive(each == &view);
}

void ClanScreen::OnScreenSelected() {
  CustomAnalyticsEvent::SetCurrentScreen("screen_home");
  if (!ClanManager::IsUnlocked()) {
    unlockClanTxt->SetText(Localized("strPassLevelUnlockClan", ClanManager::CLAN_UNLOCK_LEVEL));
    bonusTxt->SetText(Localized("strClanJoinBonus", ClanManager::JOIN_BOUNS));
    return ShowOnly(*lockPanel);
  }
  if (!Utility::CheckInternet()) return ShowOnly(*noInternetPanel);
  OfferNameOnce();

  ClanManager& clans = ClanManager::Instance();
  // A known clan is shown at once and again after the load; the spinner is left out when the
  // no-clan view is already up.
  if (clans.MyClan()) {
    EnableClanPanel(false);
  } else if (!noClanPanel->ActiveSelf()) {
    ShowOnly(*loadingObj);
  }
  clans.LoadMyClanDetail(BoundTo(*this, [this](bool) { EnableClanPanel(false); }));
}

void ClanScreen::EnableClanPanel(bool activateFirstPanel) {
  ClanManager& clans = ClanManager::Instance();
  if (!clans.IsDataLoaded()) return ShowOnly(*noInternetPanel);
  if (clans.MyClan()) {
    // Runs before ShowOnly, so panels in a view that is still hidden are passed over.
    if (chatPanel->ActiveAndEnabled()) chatPanel->UpdatePanel();
    if (myClanPanel->ActiveAndEnabled()) myClanPanel->UpdatePanel();
    ShowOnly(*inClanPanel);
    if (activateFirstPanel) chatToggle->SetOn(true);
  } else {
    if (clanListPanel->ActiveAndEnabled()) clanListPanel->UpdatePanel();
    // The player may have been removed while the page was out of view.
    chatPanel->DeleteList();
    ShowOnly(*noClanPanel);
    if (activateFirstPanel) clanListToggle->SetOn(true);
  }
}

void ClanScreen::DisableClanPanel() {
  ShowOnly(*noClanPanel);
  searchClanPanel->UpdatePanel();
  chatPanel->DeleteList();
  RefreshClanBadge();
}

void ClanScreen::ToggleDelegate(bool isOn) {
  // A tab change turns one toggle off and another on; only the second clicks.
  if (isOn) SoundBase::PlayClick();
}

}  // namespace Quindle
