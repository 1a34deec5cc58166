/*
 * Fetches the star tournament, shows the player's rank and the time left, and opens the fitting
 * popup. UpdateStartTournamentDetails asks, ShowDetails fills the icon from the reply, and
 * CountDown runs the label until StarTournamentTimeup ends it. The tournament is held by the
 * manager and read from there at each step.
 */
#include "meta/home/icons/star_tournament_icon.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/local_data_manager.h"
#include "core/player/user_data.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "core/timers/count_down_timer.h"
#include "core/widgets/text_feedback_manager.h"
#include "meta/home/home_icon.h"
#include "platform/kit/kit.h"
#include "social/tournament/star_tournament_manager.h"

namespace Quindle {
namespace {

StarTournamentManager& Tournaments() { return StarTournamentManager::Instance(); }

}  // namespace

void StarTournamentIcon::UpdateStartTournamentDetails(bool gameLaunch) {
  const int minLevel = LoadedGameConfigurations::Instance().MiscellaneousConfigs()->StartTournamentMinLevel;
  if (LocalDataManager::Instance().UserData().CurrentMatchThreeLevel() < minLevel) return;
  Tournaments().GetStarTournamentDetails(BoundTo(*this, [this, gameLaunch] { ShowDetails(gameLaunch); }));
}

void StarTournamentIcon::ShowDetails(bool gameLaunch) {
  // A past tournament brings its popup whether or not another one is running.
  if (const auto& old = Tournaments().OldTournamentData()) OpenPopup(eGamePopups::STAR_TOURNAMENT_POPUP, {false, *old});
  const auto& current = Tournaments().CurrentTournament();
  starTournamentEventIcon->SetActive(current.has_value());
  if (!current) return;
  // The label's parent is switched, so the whole badge goes while there are no players to rank
  // among.
  starTournamentEventRank->GetNode().Parent()->SetActive(current->HasPlayers());
  starTournamentEventRank->SetText(std::to_string(current->Rank));
  // The introduction opens by itself only when the caller reports a game launch; otherwise it
  // waits for a tap.
  if (!current->HasPlayers() && gameLaunch) OpenPopup(eGamePopups::STAR_TOURNAMENT_INTRO_POPUP);
  CountDown();
}

void StarTournamentIcon::OnEnable() {
  // The label stopped counting when the page went out of view.
  if (starTournamentEventIcon->ActiveSelf()) CallLater(0, [this] { CountDown(); });
}

void StarTournamentIcon::CountDown() {
  const auto& current = Tournaments().CurrentTournament();
  // No tournament counts as 0 seconds and ends like a finished one: 90 seconds left set the timer,
  // 0 goes to StarTournamentTimeup.
  const std::int64_t seconds = current ? current->SecondsLeft() : 0;
  if (seconds <= 0) return StarTournamentTimeup();
  starTournamentTimer->AddListner(BoundTo(*this, [this] { StarTournamentTimeup(); }));
  starTournamentTimer->SetTime(seconds);
}

void StarTournamentIcon::StarTournamentTimeup() {
  starTournamentTimer->timerTxt->SetText(Localized("strFinished"));
  Tournaments().ClearTorunamentData();
}

void StarTournamentIcon::OnStarTournamentIcon() {
  if (!StarTournamentManager::IsOnline()) return ShowToast("strNoInternet");
  const auto& current = Tournaments().CurrentTournament();
  // The introduction is for a tournament that has no players yet. No tournament at all, or one
  // with players, opens the main popup; the missing one is tested first because HasPlayers needs a
  // tournament to ask.
  OpenPopup(!current || current->HasPlayers() ? eGamePopups::STAR_TOURNAMENT_POPUP
                                              : eGamePopups::STAR_TOURNAMENT_INTRO_POPUP);
}

StarTournamentIcon& AddStarTournamentIcon(Node& column) {
  const HomeIcon parts = AddHomeIcon(column, "StarTournamentIcon", "events/trophy");
  auto& icon = column.Add<StarTournamentIcon>();
  icon.starTournamentEventIcon = parts.node;
  icon.starTournamentEventRank = Kit::LabelOf(Kit::Badge(parts.node, "Rank", {}, {.at = {58, 66}}));
  // The timer sits on the label's own node and writes to that label, which StarTournamentTimeup
  // reaches through timerTxt for its closing word.
  icon.starTournamentTimer = parts.label->GetNode().Add<CountDownTimer>();
  icon.starTournamentTimer->timerTxt = parts.label;
  parts.button->onClick.Add(icon, &StarTournamentIcon::OnStarTournamentIcon);
  return icon;
}

}  // namespace Quindle
