/*
 * Registers the two star tournament popups for the Meta scenes, hooks the manager's clearing to
 * the reset of the local player, and supplies a sample result for the ranking popup.
 */
#include "social/tournament/tournament_registration.h"

#include "core/account/account_events.h"
#include "core/account/offline_gs_manager.h"
#include "core/popups/popup_registry.h"
#include "social/tournament/star_tournament_manager.h"
#include "social/tournament/star_tournament_popup.h"

namespace Quindle {
namespace {

// The local player's own id is in the second entry, so that the ranking has a row to highlight and
// RankGroup has a player to look for.
PopupData SampleResult() {
  const std::string playerId = OfflineGSManager::Instance()->UserID();
  StarTournamentData sample{
      .TournamentId = "sample",
      .Rewards = {{250}, {150}, {0, {{BoostType::Rainbow, 2}}}, {0, {{BoostType::Hand, 1}}}},
      .GroupData = TournamentGroupData{{{"a", "Marguerite Wolkenstein", 64, 112, "c", "Happy Tails"},
                                        {playerId, "Robin", 40, 87},
                                        {"b", "Kenji", 33, 54, "d", "The Night Owls Society"},
                                        {"c", "Ana", 28, 31},
                                        {"d", "Olu", 25, 12},
                                        {"e", "Sam", 22, 3}}}};
  sample.RankGroup(playerId);
  // The order that StarTournamentPopup::InitData reads: first the running flag, here false for a
  // finished tournament, then the data.
  return {false, sample};
}

}  // namespace

void RegisterStarTournament() {
  StarTournamentManager& manager = StarTournamentManager::Instance();
  AccountEvents::Instance().LocalPlayerReset.Add(manager, &StarTournamentManager::ClearTorunamentData);
  RegisterPopup(eGamePopups::STAR_TOURNAMENT_POPUP, StarTournamentLayout, PopupScenes::Meta, SampleResult);
  RegisterPopup(eGamePopups::STAR_TOURNAMENT_INTRO_POPUP, StarTournamentIntroLayout, PopupScenes::Meta);
}

}  // namespace Quindle
