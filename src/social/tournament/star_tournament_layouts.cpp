/*
 * Builds the ranking popup, one row of its list, and the introduction shown with the top three
 * prizes. The ranking popup and its rows are only laid out here: their parts are stored in the
 * components' fields to be filled later. The introduction has no class of its own, so its prizes
 * are filled in while it is built, from the tournament that the manager holds at that moment.
 */
#include "core/popups/popup_frame.h"
#include "core/timers/count_down_timer.h"
#include "core/widgets/context_button.h"
#include "platform/kit/kit.h"
#include "social/tournament/star_tournament_manager.h"
#include "social/tournament/star_tournament_popup.h"
#include "social/tournament/tournament_member_panel.h"

namespace Quindle {
namespace {

// Shared by both popups, so a change to the stage's place or size shifts the look of each.
Ref<Image> AddStage(Node& content) {
  const auto stage = Kit::Picture(content, "Stage", "events/tournament_stage",
                                  {.at = {0, -220}, .size = {820, 360}, .anchor = Kit::Top});
  Kit::Twinkles(stage, "Twinkles", {.size = {700, 280}});
  return stage;
}

// Adds the player's own rank and two panels that take up the same band: one with the time left,
// one with the prize. Whoever shows one has to hide the other, or they overlap.
void AddFooters(StarTournamentPopup& popup, Node& content) {
  const Kit::Place footer = Kit::BottomBand(190, 14, 34);
  const auto rank = Kit::Group(content, "OwnRank", {.at = {134, 109}, .size = {200, 180}, .anchor = Kit::BottomLeft});
  Kit::Note(rank, "Caption", {.at = {0, 62}, .size = {210, 48}}, "strTournamentYourRank");
  popup.rankTxt = Kit::Heading(rank, "Rank", {.at = {0, -20}, .size = {200, 120}}, {}, {.size = 110});

  popup.timerPanel = Kit::Group(content, "TimerPanel", footer);
  Kit::Note(popup.timerPanel, "Caption", {.at = {200, 62}, .size = {380, 48}}, "strTournamentEndsIn");
  const auto clock = Kit::Pill(popup.timerPanel, "Timer", "kit/clock", {.at = {214, -20}, .size = {360, 92}});
  // The timer sits on the label's own node, so the pill's text and the countdown share one node.
  popup.timer = clock.label->GetNode().Add<CountDownTimer>();

  popup.rewardPanel = Kit::Group(content, "RewardPanel", footer);
  popup.rewardSlot = Kit::RewardTile(popup.rewardPanel, "Prize", "", {.at = {-90, 0}, .size = {160, 168}});
  // Claim and close share this place as well, so just one of them may be active at a time. Their
  // nodes are stored below for that switch.
  const Kit::Place button{.at = {215, 0}, .size = {380, 150}};
  const auto claim = Kit::Button(popup.rewardPanel, "ClaimPrize", Kit::Green, button, "strTournamentClaim");
  const auto close = Kit::Button(popup.rewardPanel, "CloseResult", Kit::Blue, button, "strClose");
  claim->onClick.Add(popup, &StarTournamentPopup::ClaimReward);
  close->onClick.Add(popup, &StarTournamentPopup::CloseResult);
  popup.claimButton = claim->GetNode();
  popup.closeButton = close->GetNode();
}

}  // namespace

// Builds one row of the ranking. The three medals and the rank number all use the same place, so
// the row's component has to choose which of them show for a given rank. The whole row takes the
// tap that leads to the clan, not a button within it.
void TournamentMemberLayout(Node& root) {
  auto& row = root.Add<TournamentMemberPanel>();
  row.panelBg = Kit::ListRowOn(root, 136);
  row.highlighted = Sprite::Named("kit/card_green");
  Kit::Tappable(root)->onClick.Add(row, &TournamentMemberPanel::ViewClanDelegate);

  const Kit::Place medal{.at = {72, 4}, .size = {112, 112}, .anchor = Kit::Left};
  row.goldBadge = Kit::Picture(root, "Gold", "social/medal_gold", medal)->GetNode();
  row.silverBadge = Kit::Picture(root, "Silver", "social/medal_silver", medal)->GetNode();
  row.bronzeBadge = Kit::Picture(root, "Bronze", "social/medal_bronze", medal)->GetNode();
  row.rankTxt = Kit::Number(root, "Rank", medal, {}, {.size = 52});
  row.nameTxt = Kit::Body(root, "Name", {.at = {300, 4}, .size = {320, 108}, .anchor = Kit::Left}, {},
                          {.size = 44, .align = TextAlign::Left});
  row.rewardPanel = Kit::IconCount(root, "Prize", "", {.at = {-276, 8}, .size = {104, 104}, .anchor = Kit::Right});
  row.starsTxt = Kit::Pill(root, "Stars", "kit/star", {.at = {-100, 4}, .size = {164, 76}, .anchor = Kit::Right}).label;
}

void StarTournamentLayout(Node& root) {
  auto& popup = root.Add<StarTournamentPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strStarTournament", .size = {960, 1640}, .at = {0, -20}});
  // Kept so that the popup can reach the frame's close button itself.
  popup.crossBtn = frame.close->GetNode();
  AddStage(*frame.content);
  popup.collectStarsText =
      Kit::Body(frame.content, "Info", {.at = {0, -456}, .size = {820, 96}, .anchor = Kit::Top}, {}, {.size = 42});

  const auto well = Kit::Well(frame.content, "Well", Kit::Fill(26, 512, 26, 214));
  popup.listContents = Kit::ScrollList(well, "Ranking", Kit::Fill(12), 10)->Content();
  // This stores the layout function, not a built row; the list starts empty.
  popup.tournamentPlayerPanel = TournamentMemberLayout;
  popup.loadingObj = Kit::Spinner(well, "Loading")->GetNode();
  AddFooters(popup, *frame.content);
  popup.viewClan = ContextButton::Create(*frame.window, "ViewClan", "strTournamentViewClan");
}

// Fetch the tournament before opening this popup: the prizes are read once, during the build, and
// a later answer doesn't change them.
void StarTournamentIntroLayout(Node& root) {
  auto& popup = root.Add<BasePopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strStarTournament", .size = {960, 1300}});
  AddStage(*frame.content);
  Kit::Body(frame.content, "Info", {.at = {0, -520}, .size = {790, 200}, .anchor = Kit::Top}, "strTournamentIntro");

  const auto& tournament = StarTournamentManager::Instance().CurrentTournament();
  const auto prizes = Kit::Row(frame.content, "Prizes", {.at = {0, -780}, .anchor = Kit::Top}, 56);
  int rank = 0;
  for (const char* medal : {"social/medal_gold", "social/medal_silver", "social/medal_bronze"}) {
    const auto tile = Kit::RewardTile(prizes, "Prize", "", {.size = {210, 220}});
    const auto badge =
        Kit::Picture(tile.node, "Medal", medal, {.at = {14, -10}, .size = {100, 100}, .anchor = Kit::TopLeft});
    // The rank is raised here, before the prize is looked up below, so badge and prize agree: the
    // gold tile shows 1 and asks for rank 1, which is the first reward. Swapping the two
    // statements would ask for rank 0 first and get null.
    Kit::Number(badge, "Rank", Kit::Fill(), Kit::Literal(std::to_string(++rank)), {.size = 46});
    // Null stands both for no tournament at all and for a rank without a reward.
    ShowPrize(tile, tournament ? tournament->RewardOf(rank) : nullptr);
  }
  CloseOnClick(
      *Kit::Button(frame.content, "Continue", Kit::Green, {.at = {0, 125}, .anchor = Kit::Bottom}, "strContinue"),
      popup);
}

}  // namespace Quindle
