/*
 * Builds the node trees of the chat's rows and hands the parts that change to each row's panel,
 * which fills them later from its message. Names, counts and message texts therefore start blank
 * here. Node names matter where an animation clip or other code finds a node by them.
 */
#include "core/timers/count_up_timer.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "social/chat/chat_rows.h"

namespace Quindle {
namespace {

constexpr Color NAME_INK = Color::Hex(0x1D5FC4);
constexpr Kit::TextStyle NAME{.size = 44, .align = TextAlign::Left, .color = NAME_INK};

// The upper part of a request's row: a picture, who asks, and for what.
Ref<Text> AddRequester(Node& row, const char* icon, const char* wish) {
  Kit::Picture(row, "Icon", icon, {.at = {100, 6}, .size = {130, 130}, .anchor = Kit::Left});
  Kit::Body(row, "Wish", {.at = {430, -104}, .size = {480, 50}, .anchor = Kit::TopLeft}, wish,
            {.size = 40, .align = TextAlign::Left});
  // The name is returned so that the caller can store it in its own panel, whichever type that is.
  return Kit::Body(row, "Name", {.at = {430, -52}, .size = {480, 56}, .anchor = Kit::TopLeft}, {}, NAME);
}

}  // namespace

void ChatMessageLayout(Node& row, bool own) {
  // The height a row starts with and a sticker keeps; ChatMessagePanel::Fill replaces it once it
  // has measured a text.
  constexpr float STICKER_ROW_HEIGHT = 310;
  constexpr float NEAR = 24;
  constexpr float FAR = 150;
  auto& panel = row.Add<ChatMessagePanel>();
  Kit::Put(row, Kit::TopBand(STICKER_ROW_HEIGHT));
  // The wide margin of 150 changes sides with the sender, so the player's own cards and those of
  // others lean to opposite edges.
  const auto card =
      Kit::Card(row, "TopPanel", own ? Kit::Green : Kit::Cream, Kit::Fill(own ? FAR : NEAR, 0, own ? NEAR : FAR, 0));
  panel.nameTxt = Kit::Body(card, "Name", {.at = {306, -44}, .size = {540, 54}, .anchor = Kit::TopLeft}, {}, NAME);
  // The panel keeps the timer component, not the text: it is added to the same node as the note
  // that shows the time.
  panel.timer = Kit::Note(card, "Time", {.at = {-166, -44}, .size = {260, 46}, .anchor = Kit::TopRight}, {},
                          {.size = 32, .align = TextAlign::Right})
                    ->GetNode()
                    .Add<CountUpTimer>();
  panel.messageTxt = Kit::Body(card, "Text", Kit::Fill(36, 66, 36, 22), {}, {.size = 40, .align = TextAlign::Left});
  panel.stickerImg = Kit::Picture(card, "Sticker", "", {.at = {0, -20}, .size = {224, 224}});
}

void RequestLifeLayout(Node& row) {
  auto& panel = row.Add<RequestLifePanel>();
  Kit::ListRowOn(row, 230, Kit::Gold);
  panel.nameTxt = AddRequester(row, "kit/heart_big", "strAsksForLives");
  panel.giftBar =
      Kit::ProgressBar(row, "Gifts", Kit::Red, {.at = {430, 66}, .size = {480, 56}, .anchor = Kit::BottomLeft});
  panel.giftCountTxt = Kit::LabelOf(panel.giftBar);

  const Kit::Place place{.at = {-170, 6}, .size = {280, 130}, .anchor = Kit::Right};
  const auto help = Kit::Button(row, "Help", Kit::Green, place, "strGiveLife");
  help->onClickBuiltIn.Add(panel, &RequestLifePanel::HelpBtnDelegate);
  // Both buttons start hidden. RequestLifePanel::Fill shows one of them for another player's
  // request, and leaves both off for the player's own.
  panel.helpBtn = help->GetNode().SetActive(false);
  const auto helped = Kit::IconButton(row, "Helped", Kit::Grey, place, "kit/check");
  // Just a sign that help was given; it takes no clicks.
  helped->SetInteractable(false);
  panel.helpDisabledBtn = helped->GetNode().SetActive(false);

  const auto reward = Kit::Group(row, "Reward", place);
  // The reward is hidden by its alpha while its node stays active, and the clips below drive that
  // alpha.
  reward->SetAlpha(0);
  panel.coinObj = Kit::Picture(reward, "Coin", "kit/coin", {.at = {-44, 0}, .size = {84, 84}})->GetNode();
  panel.rewardTxt = Kit::Number(reward, "Amount", {.at = {48, 0}, .size = {100, 80}});
  // ShowReward sets the "Help" trigger. The reward then rises from 6, its resting height in the
  // shared place, to 96 in 1.2 seconds, stays opaque for the first 0.8 and fades out over the
  // rest. The clips find it by the name "Reward", so the group and the clips must be renamed
  // together.
  row.Add<Animator>()
      .AddState(Clip("Idle").Alpha("Reward", {{0, 0}}))
      .AddState(Clip("Help").Y("Reward", {{0, 6}, {1.2f, 96}}).Alpha("Reward", {{0, 1}, {0.8f, 1}, {1.2f, 0}}))
      .OnTrigger("Help", "Help");
}

void JoinRequestLayout(Node& row) {
  auto& panel = row.Add<JoinRequestPanel>();
  Kit::ListRowOn(row, 176, Kit::Purple);
  panel.nameTxt = AddRequester(row, "emoji/wave", "strWantsToJoin");
  // Both buttons lead to JoinRequestPanel::Answer, this one with false and the next with true.
  Kit::IconButton(row, "Refuse", Kit::Red, {.at = {-250, 6}, .size = {124, 124}, .anchor = Kit::Right}, "kit/close")
      ->onClickBuiltIn.Add(panel, &JoinRequestPanel::NoBtnDelegate);
  Kit::IconButton(row, "Accept", Kit::Green, {.at = {-100, 6}, .size = {124, 124}, .anchor = Kit::Right}, "kit/check")
      ->onClickBuiltIn.Add(panel, &JoinRequestPanel::YesBtnDelegate);
}

void ClanAnnouncementLayout(Node& row) {
  auto& panel = row.Add<ClanAnnouncementPanel>();
  Kit::ListRowOn(row, 140, Kit::Blue);
  Kit::Picture(row, "Icon", "emoji/megaphone", {.at = {100, 6}, .size = {96, 96}, .anchor = Kit::Left});
  panel.announcementTxt =
      Kit::Body(row, "Text", Kit::Fill(190, 14, 36, 24), {}, {.size = 44, .align = TextAlign::Left});
}

void JoinLeaveNoticeLayout(Node& row) {
  Kit::Put(row, Kit::TopBand(80));
  // The names "bg" and "JoinLeaveClanMessage" form the path by which the notice's text is found,
  // as this row has no panel to hold a reference to it.
  const auto bg = Kit::DarkWell(row, "bg", Kit::Fill(130, 0, 130, 0));
  Kit::Caption(bg, "JoinLeaveClanMessage", Kit::Fill(28, 8, 28, 8), {}, {.size = 38});
}

}  // namespace Quindle
