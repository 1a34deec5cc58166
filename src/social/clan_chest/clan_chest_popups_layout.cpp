/*
 * Builds the node trees of the clan chest's two popups and of one row of the member list. Each
 * layout function adds the popup's or row's component to its root, then the pictures, texts and
 * buttons, and stores in the component's fields the parts that its methods need later. Both popups
 * get their frame first, because everything else hangs from the frame's content, and both share
 * the stage with the chest. Clicks are bound here to the popups' own methods.
 */
#include "core/popups/popup_frame.h"
#include "core/timers/count_down_timer.h"
#include "economy/rewards/reward_tooltip_panel.h"
#include "platform/kit/kit.h"
#include "social/clan_chest/clan_chest_popups.h"
#include "social/leaderboards/rank_badge.h"

namespace Quindle {
namespace {

// The pets round the chest. Returns the chest.
Node& AddStage(Node& content) {
  // The chest hangs from the stage, so its place is relative to the stage and not to the popup's
  // content.
  const auto stage =
      Kit::Picture(content, "Stage", "social/chest_meadow", {.at = {0, -220}, .size = {820, 360}, .anchor = Kit::Top});
  Kit::Glow(stage, "Glow", {.at = {0, -10}, .size = {380, 360}});
  Node& chest = Kit::Picture(stage, "Chest", "meta/chest_gold", {.at = {0, -20}, .size = {290, 290}})->GetNode();
  Kit::Twinkles(stage, "Twinkles", {.size = {420, 280}});
  return chest;
}

// The three footers take the same place at the bottom, so they cover each other unless the popup
// shows one at a time. None is hidden here.
void AddFooters(ClanChestEventPopup& popup, Node& content) {
  const Kit::Place footer{.at = {0, 105}, .size = {480, 150}, .anchor = Kit::Bottom};
  popup.timerPanel = Kit::Group(content, "TimerPanel", footer);
  Kit::Note(popup.timerPanel, "Caption", {.at = {0, 56}, .size = {380, 48}}, "strTournamentEndsIn");
  const auto clock = Kit::Pill(popup.timerPanel, "Timer", "kit/clock", {.at = {14, -22}, .size = {360, 92}});
  // The timer goes on the node of the pill's label, next to its text, and the popup keeps the
  // timer rather than the label.
  popup.timer = clock.label->GetNode().Add<CountDownTimer>();

  popup.finishPanel = Kit::Ribbon(content, "FinishPanel", Kit::Blue, footer, "strFinished")->GetNode();

  const auto open = Kit::Button(content, "OpenChest", Kit::Green, footer, "strOpenClanChest");
  open->onClickBuiltIn.Add(popup, &ClanChestEventPopup::OpenChestDelegate);
  Kit::Pulse(open);
  popup.openChestBtn = open->GetNode();
}

}  // namespace

void ClanChestMemberLayout(Node& root) {
  auto& row = root.Add<ClanChestMemberPanel>();
  row.panelBg = Kit::ListRowOn(root, 128);
  // Only held by the row: the layout itself draws panelBg and leaves this sprite unused until the
  // row is filled.
  row.highlighted = Sprite::Named(Kit::ToneSprite("card", Kit::Green));
  row.topRankBadge = AddRankBadges(root);
  row.rankTxt = AddRankNumber(root);
  row.nameTxt = Kit::Body(root, "Name", Kit::Fill(150, 20, 240, 28), {}, {.align = TextAlign::Left});
  row.starsTxt = Kit::Pill(root, "Stars", "kit/star", {.at = {-112, 4}, .size = {180, 76}, .anchor = Kit::Right}).label;
}

void ClanChestEventLayout(Node& root) {
  auto& popup = root.Add<ClanChestEventPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strClanChest", .size = {960, 1660}, .at = {0, -20}});
  Node& content = *frame.content;
  Node& chest = AddStage(content);
  // The chest picture itself is the button; the info badge below is a child of it and gets no
  // handler of its own.
  Kit::Tappable(chest)->onClickBuiltIn.Add(popup, &ClanChestEventPopup::ChestIconClick);
  Kit::Picture(Kit::Badge(chest, "Hint", {}, {.at = {-30, -60}, .anchor = Kit::TopRight}, Kit::Blue), "Icon",
               "kit/info", {.size = {48, 48}});

  popup.clanBadge = Kit::Picture(content, "Badge", "", {.at = {112, -500}, .size = {156, 156}, .anchor = Kit::TopLeft});
  popup.clanNameTxt = Kit::Heading(content, "ClanName", {.at = {90, -456}, .size = {640, 72}, .anchor = Kit::Top});
  popup.starsBar =
      Kit::ProgressBar(content, "StarsBar", Kit::Gold, {.at = {110, -540}, .size = {590, 70}, .anchor = Kit::Top});
  // The count is the bar's own label, so it moves with the bar and needs no place here.
  popup.starsCountTxt = Kit::LabelOf(popup.starsBar);
  Kit::Picture(popup.starsBar, "Star", "kit/star", {.at = {0, 4}, .size = {100, 100}, .anchor = Kit::Left});
  popup.statusTxt =
      Kit::Body(content, "Status", {.at = {0, -650}, .size = {820, 110}, .anchor = Kit::Top}, {}, {.size = 42});

  const auto well = Kit::Well(content, "Well", Kit::Fill(26, 720, 26, 204));
  // The popup keeps the list's content node, the parent for member rows, rather than the list.
  popup.listContents = Kit::ScrollList(well, "Members", Kit::Fill(12), 10)->Content();
  AddFooters(popup, content);
  // Added to the window instead of the content, and after everything else.
  popup.rewardTooltip = AddRewardTooltip(*frame.window, {0, 470});
}

// The chest here only rocks and takes no taps; the one action this layout adds is the button that
// finds a clan.
void JoinClanOpenChestLayout(Node& root) {
  auto& popup = root.Add<JoinClanOpenChestPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strClanChest", .size = {960, 1060}});
  Kit::Rock(AddStage(*frame.content), 3);
  Kit::Body(frame.content, "Info", {.at = {0, -550}, .size = {790, 250}, .anchor = Kit::Top}, "strJoinClanToOpenChest");
  Kit::Button(frame.content, "FindClan", Kit::Green, {.at = {0, 125}, .size = {540, 160}, .anchor = Kit::Bottom},
              "strFindAClan")
      ->onClickBuiltIn.Add(popup, &JoinClanOpenChestPopup::JoinBtnDelegate);
}

}  // namespace Quindle
