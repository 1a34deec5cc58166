/*
 * Builds the clan page: the spinner, the locked and offline views, and two tabbed views, one for
 * finding a clan and one for belonging to one. ClanScreen switches between the views, while within
 * a view the toggles switch the panels. References are stored in the screen as the nodes are made.
 */
#include "platform/kit/kit.h"
#include "social/chat/clan_chat_panel.h"
#include "social/clans/page/clan_lists.h"
#include "social/clans/page/clan_screen.h"
#include "social/clans/page/create_clan_panel.h"
#include "social/clans/page/my_clan_panel.h"

namespace Quindle {
namespace {

// Starts hidden; ShowOnly turns on the one that is needed.
Ref<Node> AddView(Node& root, const char* name) { return Kit::Group(root, name)->SetActive(false); }

// The toggles come back in the order of `entries`, and the layout below indexes them by it, so a
// new tab in front shifts the indexes after it.
std::vector<Ref<Toggle>> AddTabs(ClanScreen& screen, Node& view, const std::vector<Kit::TabEntry>& entries) {
  const auto tabs = Kit::Tabs(view, "Tabs", Kit::TopBand(124, 20, 24), entries);
  // This only plays the click; ShowWhileOn, below, is what shows a panel.
  for (const auto& tab : tabs) tab->onValueChanged.Add(screen, &ClanScreen::ToggleDelegate);
  return tabs;
}

Node& AddTabPanel(Node& view, const char* name, Toggle& tab) {
  // The tabs end at 20 + 124 = 144, so the panel starts just under them.
  const Ref<Node> panel = Kit::Group(view, name, Kit::Fill(0, 160, 0, 0));
  tab.ShowWhileOn(panel);
  return *panel;
}

}  // namespace

void ClanScreenLayout(Node& root) {
  auto& screen = root.Add<ClanScreen>();
  screen.loadingObj = Kit::Spinner(root, "Loading")->GetNode();

  screen.lockPanel = AddView(root, "LockPanel");
  Kit::Rays(screen.lockPanel, "Rays", {.at = {0, 260}, .size = {900, 900}});
  Kit::Picture(screen.lockPanel, "Friends", "social/clan_friends", {.at = {0, 250}, .size = {900, 550}});
  const auto card = Kit::Card(screen.lockPanel, "Card", Kit::Cream, {.at = {0, -260}, .size = {900, 400}});
  Kit::Rock(Kit::Picture(card, "Lock", "kit/lock", {.at = {130, 70}, .size = {150, 150}, .anchor = Kit::Left}));
  // Left blank: OnScreenSelected writes this and the bonus when the page is shown locked.
  screen.unlockClanTxt = Kit::Heading(card, "Unlock", Kit::Fill(240, 40, 40, 190), {}, {.align = TextAlign::Left});
  Kit::Picture(card, "Coins", "kit/coins", {.at = {130, -95}, .size = {140, 140}, .anchor = Kit::Left});
  screen.bonusTxt = Kit::Body(card, "Bonus", Kit::Fill(240, 230, 40, 40), {}, {.align = TextAlign::Left});

  screen.noInternetPanel = AddView(root, "NoInternetPanel");
  Kit::EmptyState(screen.noInternetPanel, "Offline", "emoji/antenna", "strClanOffline");

  Node& noClan = *(screen.noClanPanel = AddView(root, "NoClanPanel"));
  const auto finding =
      AddTabs(screen, noClan,
              {{"JoinTab", "strClanTabJoin"}, {"SearchTab", "strClanTabSearch"}, {"CreateTab", "strClanTabCreate"}});
  screen.clanListToggle = finding[0];
  screen.clanListPanel = AddClanListPanel(AddTabPanel(noClan, "ClanListPanel", *finding[0]));
  screen.searchClanPanel = AddSearchClanPanel(AddTabPanel(noClan, "SearchClanPanel", *finding[1]));
  CreateClanLayout(AddTabPanel(noClan, "CreateClanPanel", *finding[2]));

  Node& inClan = *(screen.inClanPanel = AddView(root, "InClanPanel"));
  const auto belonging = AddTabs(screen, inClan, {{"ChatTab", "strClanTabChat"}, {"MembersTab", "strClanMembers"}});
  // EnableClanPanel turns this on when it is asked to open the first tab.
  screen.chatToggle = belonging[0];
  screen.chatPanel = AddClanChatPanel(AddTabPanel(inClan, "ChatPanel", *belonging[0]));
  screen.myClanPanel = AddMyClanPanel(AddTabPanel(inClan, "MyClanPanel", *belonging[1]));
}

}  // namespace Quindle
