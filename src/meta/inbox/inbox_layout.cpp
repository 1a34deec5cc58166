/*
 * Builds the inbox page and the row of one gifted life, and hands the created nodes to the
 * components that fill them later. The page has two sibling branches: "Online", which holds lives,
 * news and the no-internet notice, and the quests, which stay outside it. The tabs switch these
 * branches, while InboxPopup switches the panels within "Online" by connection. Neither therefore
 * overrides the other's choice.
 */
#include "meta/inbox/inbox_popup.h"
#include "meta/inbox/life_inventory_item_panel.h"
#include "meta/quests/quest_screen.h"
#include "platform/kit/kit.h"

namespace Quindle {

// Used as the builder of a row by InboxPopup::UpdateLivesPanel, which calls FillDetail right
// after. The sender's heading is left without a text until then.
void LifeInventoryItemLayout(Node& root) {
  Kit::ListRowOn(root, 170);
  auto& panel = root.Add<LifeInventoryItemPanel>();
  Kit::Picture(root, "Heart", "kit/heart", {.at = {100, 4}, .size = {120, 120}, .anchor = Kit::Left});
  panel.senderName = Kit::Heading(root, "Sender", {.at = {430, 32}, .size = {500, 70}, .anchor = Kit::Left}, {},
                                  {.align = TextAlign::Left});
  Kit::Note(root, "Gift", {.at = {430, -30}, .size = {500, 52}, .anchor = Kit::Left}, "strInboxSentLife",
            {.size = 42, .align = TextAlign::Left});
  panel.btnGet = Kit::Button(root, "GetLife", Kit::Green, {.at = {-150, 4}, .size = {250, 120}, .anchor = Kit::Right},
                             "strInboxGet");
  panel.btnGet->onClick.Add(panel, &LifeInventoryItemPanel::GetBtnDelegate);
}

void InboxLayout(Node& root) {
  auto& inbox = root.Add<InboxPopup>();
  // Shared by the online and quest groups so that both fill the same area. The 190 leaves room for
  // the tab row.
  const Kit::Place below = Kit::Fill(40, 190, 40, 0);
  const Ref<Node> online = Kit::Group(root, "Online", below);
  inbox.basePanel = Kit::Group(online, "BasePanel");
  inbox.noInternetPanel = Kit::EmptyState(online, "NoInternet", "Images/pets/turtle", "strNoInternet");

  const Ref<Node> lives = Kit::Group(inbox.basePanel, "Lives");
  inbox.livesListContents = Kit::ScrollList(lives, "LivesList", Kit::Fill())->Content();
  inbox.noLivesText = Kit::EmptyState(lives, "NoLives", "Images/pets/cat", "strInboxNoLives", {.at = {0, 230}});
  // The node is kept rather than the caption, because InboxPopup only shows or hides it.
  inbox.joinClanGetFreeLivesObj =
      Kit::Caption(lives, "JoinClanHint", {.at = {0, -110}, .size = {860, 130}}, "strInboxJoinClan", {.size = 52})
          ->GetNode();
  const auto freeLives = Kit::Button(lives, "FreeLives", Kit::Green, {.at = {0, -290}, .size = {600, 160}},
                                     "strGetFreeLives", "kit/heart");
  freeLives->onClick.Add(inbox, &InboxPopup::GetFreeLivesDelegate);
  inbox.freeLivesBttn = freeLives->GetNode();

  const Ref<Node> news = Kit::Group(inbox.basePanel, "News");
  inbox.newsListContents = Kit::ScrollList(news, "NewsList", Kit::Fill())->Content();
  inbox.noNewsText = Kit::EmptyState(news, "NoNews", "Images/pets/owl", "strInboxNoNews");
  const Ref<Node> quests = Kit::Group(root, "QuestScreen", below);
  QuestScreenLayout(*quests);

  const auto tabs =
      Kit::Tabs(root, "InboxTabs", {.at = {0, -100}, .size = {1000, 130}, .anchor = Kit::Top},
                {{"LivesTab", "strInboxLives"}, {"NewsTab", "strInboxNews"}, {"QuestsTab", "strInboxQuests"}});
  // Each tab shows its own group and also reports to the page, which uses the switch to refresh
  // the button or the news list.
  tabs[0]->ShowWhileOn(lives).onValueChanged.Add(inbox, &InboxPopup::ToggleLivesDelegate);
  tabs[1]->ShowWhileOn(news).onValueChanged.Add(inbox, &InboxPopup::ToggleNewsDelegate);
  // Quests need no network.
  tabs[2]->ShowWhileOn(quests).ShowWhileOff(online);
  // The badges hang on the tabs themselves, so they stay visible whichever tab is on. The order of
  // the tabs in the list above decides which index gets which count.
  inbox.lifeCountIndicator = Kit::Badge(tabs[0], "Badge");
  inbox.newsCountIndicator = Kit::Badge(tabs[1], "Badge");
  inbox.questCountIndicator = Kit::Badge(tabs[2], "Badge");
}

}  // namespace Quindle
