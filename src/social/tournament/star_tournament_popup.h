// STAR_TOURNAMENT_POPUP: the group's ranking, with the time left or, once it is over, the player's prize. A finished
// tournament is left only through its button, which reports it as collected.
// Data: none, to fetch the tournament itself; or [is running, StarTournamentData].
#pragma once

#include "core/analytics/custom_analytics_event.h"
#include "core/popups/base_popup.h"
#include "platform/kit/indicators.h"
#include "social/tournament/star_tournament_data.h"

namespace Quindle {

class ContextButton;
class CountDownTimer;

class StarTournamentPopup : public BasePopup {
 public:
  void ClaimReward();
  // The button of a finished tournament that has brought no prize. Its own name: OnClose is the base's closing step.
  void CloseResult();

  void InitData() override;
  void ClosePopup(bool playSound = true) override;
  void OnDarkLayerClicked() override { ClosePopup(); }

  Ref<Text> rankTxt;
  Ref<Text> collectStarsText;
  Ref<Node> timerPanel;
  Ref<CountDownTimer> timer;
  Ref<Node> rewardPanel;
  Kit::TileParts rewardSlot;
  Ref<Node> claimButton;
  Ref<Node> closeButton;
  Ref<Node> crossBtn;
  Ref<Node> listContents;
  Layout tournamentPlayerPanel;
  Ref<ContextButton> viewClan;
  Ref<Node> loadingObj;

 private:
  void SetDefaultValues();
  void OnRequestResponse();
  void FillData();
  void AddMembers();
  void Show(const StarTournamentData& tournament);
  void Timeup() { ClosePopup(); }
  // False when the result has been dealt with before.
  bool LeaveResult();
  void LogEnd(const GenericRewardData& prize) const;

  // Whether the tournament shown still runs.
  bool currentTournament = true;
  std::vector<PlayerEntryData> playerGroup;
  std::vector<GenericRewardData> rewardsData;
  DateTime endTime;
  int playerRank = 0;
  int playerStars = 0;
  std::string tournamentId;
  std::string groupId;
};

void StarTournamentLayout(Node& root);
// STAR_TOURNAMENT_INTRO_POPUP, for a player who has not scored yet.
void StarTournamentIntroLayout(Node& root);

}  // namespace Quindle
