/*
 * Builds the node tree of the leaderboard page and gives the screen component the references it
 * needs to switch its parts. Under the main panel, players, friends and clans each get a top part
 * and a bottom part. The players' pair is built active and the other two inactive, so the page
 * starts out on the players. The bottom parts carry the panels that fill themselves from the
 * rankings; their lists and messages are wired here, and tab changes go to the screen's handlers.
 */
#include "core/widgets/context_button.h"
#include "platform/kit/kit.h"
#include "social/leaderboards/leaderboards_screen.h"
#include "social/leaderboards/rank_panels.h"
#include "social/leaderboards/rank_rows.h"

namespace Quindle {
namespace {

// The strip kept free below the list for the player's own row: 144 for the row and 76 beyond it,
// 220 in all. It is the list's bottom inset, so a taller row shortens the list by itself.
constexpr float OWN_ROW_ROOM = RankRow::HEIGHT + 76;

// Shared by the region tabs and both headings, so what stands above the list keeps its place from
// tab to tab.
Kit::Place TopPart() { return Kit::TopBand(104, 160, 130); }

Node& AddBottomPart(Node& main, const char* name) { return *Kit::Group(main, name, Kit::Fill(0, 280, 0, 0)); }

Ref<Node> AddHeading(Node& main, const char* name, const char* title) {
  const auto well = Kit::DarkWell(main, name, TopPart());
  Kit::Caption(well, "Title", Kit::Fill(30, 12, 30, 12), title, {.size = 52});
  return well->GetNode().SetActive(false);
}

// The pets on their podium, over a "Label".
Ref<Node> AddMessage(Node& parent, const char* name, const Kit::Label& message = {}) {
  const auto group = Kit::Group(parent, name);
  Kit::Glow(group, "Glow", {.at = {0, 250}, .size = {800, 600}});
  Kit::Picture(group, "Podium", "social/podium", {.at = {0, 250}, .size = {760, 528}});
  // Without a message the label starts empty: `RankPanel::ShowListIf` writes the text whenever it
  // shows the node.
  Kit::Caption(group, "Label", {.at = {0, -120}, .size = {880, 170}}, message, {.size = 54});
  return group->SetActive(false);
}

Node& AddPlayersPanel(PlayersRankPanel& panel) {
  Node& root = panel.GetNode();
  panel.verticalScroll = Kit::LongList(root, "List", Kit::Fill(0, 0, 0, OWN_ROW_ROOM));
  // `ShowListIf` knows only `rankObj`, so this has to be the node of the same list that
  // `verticalScroll` fills.
  panel.rankObj = panel.verticalScroll->GetNode();
  panel.msgObj = AddMessage(root, "Message");

  // A sibling of the list and not one of its rows, so it stays put while the list scrolls. It is
  // hidden until `PlayersRankPanel::Show` has a rank for the player.
  Node& own = root.AddChild("OwnRow");
  PlayerRowLayout(own);
  Kit::Put(own, Kit::BottomBand(RankRow::HEIGHT, 56, 16));
  panel.selfRankObj = own.SetActive(false).Get<LBRankPanel>();
  return root;
}

void AddList(RankPanel& panel) {
  const auto list = Kit::ScrollList(panel, "List", Kit::Fill());
  panel.rankObj = list->GetNode();
  // Rows go under the content node, while `rankObj` is the whole list, so hiding the list hides
  // its rows too.
  panel.rankpanelParent = list->Content();
}

void AddPlayers(LeaderboardsScreen& screen, Node& main) {
  screen.playersTopPanel = Kit::Group(main, "PlayersTop", TopPart());
  const auto tabs = Kit::Tabs(screen.playersTopPanel, "Regions", {.size = {820, 104}},
                              {{"WorldTab", "strLBWorld"}, {"CountryTab", {}}});
  tabs[0]->onValueChanged.Add(screen, &LeaderboardsScreen::OnWorldTab);
  tabs[1]->onValueChanged.Add(screen, &LeaderboardsScreen::OnCountryTab);
  // This tab is built without a title, so the screen keeps its label.
  screen.countryTitle = Kit::LabelOf(tabs[1]);

  Node& bottom = *(screen.playersBottomPanel = AddBottomPart(main, "PlayersPanel"));
  screen.worldLBPanel = AddPlayersPanel(Kit::Group(bottom, "WorldPanel")->Add<LBWorldPanel>());
  screen.countryLBPanel = AddPlayersPanel(Kit::Group(bottom, "CountryPanel")->Add<LBCountryPanel>()).SetActive(false);
}

void AddFriends(LeaderboardsScreen& screen, Node& main) {
  screen.friendsTopPanel = AddHeading(main, "FriendsTop", "strLBFriendsTitle");
  Node& root = *(screen.friendsBottomPanel = AddBottomPart(main, "FriendsPanel").SetActive(false));
  auto& panel = root.Add<LBFriendsPanel>();
  AddList(panel);
  // `msgObj` stays unset on this panel: `LBFriendsPanel::UpdateLB` switches these two messages
  // itself and must not call `ShowListIf`, which uses it.
  panel.comingSoon = AddMessage(root, "ComingSoon", "strComingSoon");
  panel.connectFbPanel = AddMessage(root, "ConnectFbPanel", "strLBConnectFriends");
  Kit::Button(panel.connectFbPanel, "ConnectFb", Kit::Green, {.at = {0, -320}, .size = {800, 150}},
              "strSettingsFacebook")
      ->onClickBuiltIn.Add(panel, &LBFriendsPanel::ConnectFb);
}

void AddClans(LeaderboardsScreen& screen, Node& main) {
  screen.clansTopPanel = AddHeading(main, "ClansTop", "strLBClansTitle");
  Node& root = AddBottomPart(main, "ClansPanel").SetActive(false);
  auto& panel = root.Add<ClanLBPanel>();
  AddList(panel);
  panel.msgObj = AddMessage(root, "Message");
  screen.clansBottomPanel = panel;
}

}  // namespace

void LeaderboardsScreenLayout(Node& root) {
  auto& screen = root.Add<LeaderboardsScreen>();
  screen.noInternetPanel = Kit::EmptyState(root, "NoInternetPanel", "emoji/antenna", "strLBOffline");

  Node& main = *(screen.mainPanel = Kit::Group(root, "MainPanel"));
  AddPlayers(screen, main);
  AddFriends(screen, main);
  AddClans(screen, main);
  const auto tabs =
      Kit::Tabs(main, "Tabs", Kit::TopBand(124, 20, 24),
                {{"PlayersTab", "strLBPlayers"}, {"FriendsTab", "strLBFriends"}, {"ClansTab", "strLBClans"}});
  tabs[0]->onValueChanged.Add(screen, &LeaderboardsScreen::OnPlayersTab);
  tabs[1]->onValueChanged.Add(screen, &LeaderboardsScreen::OnFriendsTab);
  tabs[2]->onValueChanged.Add(screen, &LeaderboardsScreen::OnClanTab);
  // One button serves all rows: `RankRow::ViewClanDelegate` shows it at the position of the row
  // that was tapped.
  screen.viewClanBtnOption = ContextButton::Create(root, "ViewClan", "strTournamentViewClan");
}

}  // namespace Quindle
