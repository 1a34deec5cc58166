/*
 * Chooses what the rankings page shows: the lists or the offline notice when it is enabled, and
 * the panels of one tab as the tabs are switched. The lists themselves are kept by
 * LeaderboardDBManager, which is asked to fetch them here.
 */
#include "social/leaderboards/leaderboards_screen.h"

#include <stdexcept>

#include "core/account/gs_manager.h"
#include "core/player/local_data_manager.h"
#include "core/texts/language_manager.h"
#include "core/util/utility.h"
#include "platform/base/launch.h"
#include "platform/outside/backend_client.h"
#include "platform/ui/text.h"
#include "social/leaderboards/rank_panels.h"

namespace Quindle {

void LeaderboardsScreen::OnEnable() {
  const bool online = Utility::CheckInternet() && Service<IBackendClient>().IsAuthenticated();
  mainPanel->SetActive(online);
  noInternetPanel->SetActive(!online);
  // Asked whenever the page is enabled online, which costs nothing once the lists are there.
  if (online) LeaderboardDBManager::Instance()->UpdateLeaderboardData();
}

void LeaderboardsScreen::OnStart() {
  try {
    const std::string& code = LocalDataManager::Instance().UserData().PlayerCountry();
    // A country code without a name ends in out_of_range, and the title falls back to a general
    // one.
    countryTitle->SetLiteral(GSManager::Instance()->GetCountryName(code));
  } catch (const std::out_of_range&) {
    countryTitle->SetText(Localized("strLBCountry"));
  }
}

void LeaderboardsScreen::OnPlayersTab(bool isOn) {
  playersTopPanel->SetActive(isOn);
  playersBottomPanel->SetActive(isOn);
}

void LeaderboardsScreen::OnFriendsTab(bool isOn) {
  friendsTopPanel->SetActive(isOn);
  friendsBottomPanel->SetActive(isOn);
}

void LeaderboardsScreen::OnClanTab(bool isOn) {
  clansTopPanel->SetActive(isOn);
  clansBottomPanel->GetNode().SetActive(isOn);
  // Updated on opening only, after the panel has been made active.
  if (isOn) clansBottomPanel->UpdatePanel();
}

}  // namespace Quindle
