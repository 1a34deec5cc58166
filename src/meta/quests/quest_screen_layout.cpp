/*
 * Builds the quest tab's page and hands its nodes to QuestScreen: a scrolling list with the banner
 * and its timer, the column of quests, the no-task notice and the offers. The quest column starts
 * empty. QuestScreen::UpdateQuests calls AddQuestPanel when a slot has no row yet, and fills the
 * row straight afterwards. Texts given no content here are set by the screen or by the row's
 * handler.
 */
#include "meta/quests/quest_panel_handler.h"
#include "meta/quests/quest_screen.h"
#include "platform/kit/kit.h"

namespace Quindle {

// A friend of the handler, so it can set the private references. The row comes back without a
// quest; its slot is set by the first UpdateStatusOfQuest.
QuestPanelHandler& AddQuestPanel(Node& list, QuestScreen& screen) {
  Node& row = Kit::Card(list, "Quest", Kit::Cream, {.size = {980, 250}})->GetNode();
  auto& panel = row.Add<QuestPanelHandler>();
  panel.qScreenRef = screen;
  const auto well = Kit::Well(row, "Well", {.at = {130, 4}, .size = {190, 190}, .anchor = Kit::Left});
  // Must be left without children, since the handler takes an empty group as the sign that the
  // target is still to be drawn.
  panel.targetImgParent = Kit::Group(well, "Target", Kit::Fill(18));
  panel.questMsg =
      Kit::Heading(row, "Message", {.at = {-10, 48}, .size = {470, 116}}, {}, {.size = 52, .align = TextAlign::Left});
  panel.progressSlider = Kit::ProgressBar(row, "Progress", Kit::Green, {.at = {-20, -52}, .size = {450, 64}});
  panel.progressText = Kit::LabelOf(panel.progressSlider);

  const auto button =
      Kit::Button(row, "QuestReward", Kit::Green, {.at = {-140, 4}, .size = {230, 140}, .anchor = Kit::Right});
  button->onClick.Add(panel, &QuestPanelHandler::OnRewardBttn);
  panel.rewardButton = button->GetNode();
  panel.rewardCoins = Kit::LabelOf(button);
  // The handler writes the reward as "# 50", and the coin's picture takes the place of the mark.
  panel.rewardCoins->SetPictureMark(U'#', "kit/coin");
  // Hangs on the button and is switched by the handler, so it shows only while the quest is
  // completed.
  panel.notification = Kit::Badge(button, "Ready", Kit::Literal("!"));
  Kit::Pulse(panel.notification, 0.12f);
  return panel;
}

void QuestScreenLayout(Node& root) {
  auto& screen = root.Add<QuestScreen>();
  Node& list = Kit::ScrollList(root, "QuestList", Kit::Fill(), 20)->Content();
  Node& banner = Kit::Card(list, "QuestBanner", Kit::Gold, {.size = {980, 220}})->GetNode();
  Kit::Picture(banner, "Picture", "emoji/quests", {.at = {130, 4}, .size = {160, 150}, .anchor = Kit::Left});
  Kit::Heading(banner, "Title", {.at = {100, 44}, .size = {700, 90}}, "strDailyQuestTitle",
               {.size = 72, .align = TextAlign::Left});
  const auto timer = Kit::Body(banner, "Timer", {.at = {100, -40}, .size = {700, 70}}, {}, {.align = TextAlign::Left});
  // The countdown sits on the text's own node and writes into that text, which also carries the
  // unlock message while there are no quests.
  screen.timerQuest = timer->GetNode().Add<CountDownTimer>();
  screen.timerQuest->timerTxt = timer;

  screen.dailyQuestPanel = Kit::Column(list, "DailyQuests", {.size = {980, 0}}, 20)->GetNode();
  screen.noTaskBanner = Kit::EmptyState(list, "NoTasks", "Images/pets/owl", "strDailyQuestNone");
  // Hidden until UpdateQuests knows whether a quest remains.
  screen.noTaskBanner->SetActive(false);

  // The width is a 980 card plus the padding of 15 on either side.
  const auto offers = Kit::Column(list, "Offers", {.size = {1010, 0}}, 20);
  offers->padding = {15, 15, 15, 15};
  screen.userAcqPanel = offers->GetNode();
  // The backdrop is a component of the column's own node, so the screen disables the image alone;
  // deactivating the node would hide the offers with it.
  screen.bgImageOfTaskPanel = offers->GetNode().Add<Image>("kit/well_dark");
  Node& promo = Kit::Card(offers, "CrossPromo", Kit::Cream, {.size = {980, 640}})->GetNode();
  // UpdateCrossPromo finds this child by its name and gives it the sprite.
  Kit::Picture(promo, "Picture", "", {.at = {0, 70}, .size = {900, 440}});
  const auto install = Kit::Button(promo, "Install", Kit::Green,
                                   {.at = {250, 96}, .size = {400, 130}, .anchor = Kit::Bottom}, "strInstall");
  install->onClick.Add(screen, &QuestScreen::OnPromoButton);
  // The text has a group to itself because the screen hides the text's parent when installing
  // earns nothing.
  const auto reward = Kit::Group(promo, "Reward", {.at = {-220, 96}, .size = {480, 130}, .anchor = Kit::Bottom});
  screen.promoRewardTxt = Kit::Body(reward, "Text", Kit::Fill());
  screen.crossPromoPanel = promo.SetActive(false);
}

}  // namespace Quindle
