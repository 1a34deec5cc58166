/*
 * Fills the ranking popup from one tournament, which is either handed over as popup data or
 * fetched through StarTournamentManager. Both ways meet in Show, which copies the tournament into
 * the popup's fields, and then in FillData, which reads those fields and so has to come second.
 * From there currentTournament decides the course: a running tournament gets the timer and closes
 * through ClosePopup, a finished one gets the prize panel and is left through ClaimReward or
 * CloseResult. Those two share LeaveResult, which reports the result as collected.
 */
#include "social/tournament/star_tournament_popup.h"

#include "core/account/offline_gs_manager.h"
#include "core/account/server_time.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "core/timers/count_down_timer.h"
#include "core/widgets/context_button.h"
#include "platform/ui/text.h"
#include "social/tournament/star_tournament_manager.h"
#include "social/tournament/tournament_member_panel.h"

namespace Quindle {
namespace {

void HideHomeIcon() {
  if (const auto& home = Role<IHomePage>::Get()) home->HideStarTournamentIcon();
}

}  // namespace

void StarTournamentPopup::InitData() {
  // Comes before the request, because offline the answer arrives inside the call and its FillData
  // must have the last word on what is visible.
  SetDefaultValues();
  if (additionalData.Empty())
    return StarTournamentManager::Instance().GetStarTournamentDetails(BoundTo(*this, [this] { OnRequestResponse(); }));
  currentTournament = additionalData.Get<bool>(0);
  Show(additionalData.Get<StarTournamentData>(1));
  FillData();
}

void StarTournamentPopup::SetDefaultValues() {
  loadingObj->SetActive(true);
  timerPanel->SetActive(false);
  rewardPanel->SetActive(false);
  collectStarsText->GetNode().SetActive(false);
}

void StarTournamentPopup::OnRequestResponse() {
  const StarTournamentManager& manager = StarTournamentManager::Instance();
  // A finished tournament that still waits to be seen goes before the running one.
  const auto& shown = manager.OldTournamentData() ? manager.OldTournamentData() : manager.CurrentTournament();
  currentTournament = !manager.OldTournamentData();
  // A finished one passes even without a group, and AddMembers then drops it. The flag is already
  // true here, without which ClosePopup would do nothing.
  if (currentTournament && (!shown || !shown->GroupData)) return ClosePopup();
  Show(*shown);
  FillData();
}

// Takes copies, so that the popup keeps its result when the manager clears its own. A missing
// group becomes an empty list, which AddMembers handles.
void StarTournamentPopup::Show(const StarTournamentData& tournament) {
  playerGroup = tournament.GroupData ? tournament.GroupData->Players : std::vector<PlayerEntryData>{};
  rewardsData = tournament.Rewards;
  tournamentId = tournament.TournamentId;
  groupId = tournament.GroupId;
  playerRank = tournament.Rank;
  endTime = tournament.EndDateTime();
}

void StarTournamentPopup::FillData() {
  loadingObj->SetActive(false);
  collectStarsText->GetNode().SetActive(true);
  collectStarsText->SetText(Localized(currentTournament ? "strCollectStarsTournament" : "strTournamentFinished"));
  timerPanel->SetActive(currentTournament);
  crossBtn->SetActive(currentTournament);
  rewardPanel->SetActive(!currentTournament);
  if (currentTournament) {
    timer->AddListner([this] { Timeup(); });
    timer->SetTime(static_cast<std::int64_t>((endTime - ServerTime::Instance()->GetServerUTCTime()).TotalSeconds()));
  }
  AddMembers();
}

void StarTournamentPopup::AddMembers() {
  if (playerGroup.empty()) {
    HideHomeIcon();
    // Without this, an old result that has no players would be picked again at each opening and
    // hide the running tournament.
    if (!currentTournament) StarTournamentManager::Instance().ClearOldTournamentData();
    // The base's method, since the popup's own refuses to close a finished tournament.
    return BasePopup::ClosePopup();
  }

  int rank = 0;
  // The rank is the place in the list, counted from 1, so the players must arrive in ranked order.
  for (const PlayerEntryData& player : playerGroup) {
    ++rank;
    // Kept for LogEnd; it stays 0 if the player is not in the group.
    if (player.PlayerId == OfflineGSManager::Instance()->UserID()) playerStars = player.StarCount;
    Node::Build(Format("Rank{0}", rank), listContents, tournamentPlayerPanel)
        .Get<TournamentMemberPanel>()
        ->FillDetail(player, rank, RankReward(rewardsData, rank), currentTournament ? viewClan : Ref<ContextButton>(),
                     BoundTo(*this, [this] { OnDarkLayerClicked(); }));
  }

  // Uses the rank stored in the tournament, not the loop's count. Exactly one of the two buttons
  // below is active, by whether that rank has a prize.
  const GenericRewardData* prize = RankReward(rewardsData, playerRank);
  ShowPrize(rewardSlot, prize);
  claimButton->SetActive(prize != nullptr);
  closeButton->SetActive(prize == nullptr);
  rankTxt->SetText(std::to_string(playerRank));
}

// Ignored for a finished tournament, so a tap on the dark layer cannot skip the report.
void StarTournamentPopup::ClosePopup(bool playSound) {
  if (currentTournament) BasePopup::ClosePopup(playSound);
}

bool StarTournamentPopup::LeaveResult() {
  StarTournamentManager& manager = StarTournamentManager::Instance();
  // The icon stays if another tournament is running by now.
  if (!manager.CurrentTournament()) HideHomeIcon();
  BasePopup::ClosePopup();
  // The same result can wait in the queue twice, from the arrival and from a tap on the icon.
  if (tournamentId.empty() || manager.IsCollected(tournamentId)) return false;
  manager.ReportCollected(tournamentId, groupId);
  return true;
}

void StarTournamentPopup::ClaimReward() {
  const GenericRewardData* prize = RankReward(rewardsData, playerRank);
  // LeaveResult stands first in the condition because it has to close and report even when there
  // is no prize.
  if (!LeaveResult() || !prize) return;
  OpenPopup(eGamePopups::BRONZE_CHEST_BOX_REWARD, {*prize}, /*onTopFtue=*/false, /*forceOpen=*/true);
  LogEnd(*prize);
}

void StarTournamentPopup::CloseResult() {
  if (LeaveResult()) LogEnd({});
}

// Coins go before boosters, of which only the first is logged, while infinite lives are added to
// either. A prize of 0 coins and 2 Rainbow boosters gives booster_name and a booster_count of 2,
// but no gems_earned.
void StarTournamentPopup::LogEnd(const GenericRewardData& prize) const {
  AnalyticsParameters parameters{{"tournament_id", tournamentId}, {"stars_earned", playerStars}};
  if (prize.CoinReward > 0) {
    parameters.emplace_back("gems_earned", prize.CoinReward);
  } else if (!prize.Boosters.empty()) {
    parameters.emplace_back("booster_name", EnumName(prize.Boosters.front().BoosterType));
    parameters.emplace_back("booster_count", prize.Boosters.front().Count);
  }
  if (prize.InfiniteLivesDuration > 0) parameters.emplace_back("infinite_lives", prize.InfiniteLivesDuration);
  CustomAnalyticsEvent::LogEvent("event_startournament_end", parameters);
}

}  // namespace Quindle
