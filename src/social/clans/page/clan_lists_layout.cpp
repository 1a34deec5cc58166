/*
 * Builds the nodes of the recommended tab, the search tab and a clan row. Each function adds its
 * component first, then stores the nodes in that component's references and ties the buttons to
 * its methods; as friends, they can reach the private members.
 */
#include "platform/kit/kit.h"
#include "platform/outside/clan_protocol.h"
#include "social/clans/page/clan_lists.h"

namespace Quindle {

ClanListPanel& AddClanListPanel(Node& root) {
  auto& panel = root.Add<ClanListPanel>();
  // The 196 left free below holds the Refresh button, which reaches from 56 to 180 above the
  // bottom edge.
  panel.listContents = Kit::ScrollList(root, "Clans", Kit::Fill(0, 0, 0, 196), 10)->Content();
  panel.emptyObj = Kit::Group(root, "NoClans", {.at = {0, 90}});
  // Hidden until an answer arrives that holds no clans.
  panel.emptyObj->SetActive(false);
  Kit::Picture(panel.emptyObj, "Friends", "social/clan_friends", {.at = {0, 150}, .size = {860, 526}});
  Kit::Bubble(panel.emptyObj, "Hint", {.at = {0, -270}, .size = {800, 210}}, "strClanListEmpty", Kit::Top);
  Kit::Button(root, "Refresh", Kit::Blue, {.at = {0, 118}, .size = {460, 124}, .anchor = Kit::Bottom}, "strClanRefresh",
              "kit/retry")
      ->onClickBuiltIn.Add(panel, &ClanListPanel::RefreshDelegate);
  return panel;
}

SearchClanPanel& AddSearchClanPanel(Node& root) {
  auto& panel = root.Add<SearchClanPanel>();
  const auto bar = Kit::Group(root, "Bar", Kit::TopBand(124, 6, 24));
  // The right margin of 290 clears both icon buttons, the farther of which reaches 272 in from the
  // edge.
  panel.clanNameInputField =
      Kit::TextField(bar, "SearchField", Kit::Fill(0, 0, 290, 0), "strClanName", ClanRules::MAX_NAME_LENGTH);
  // Submitting from the field takes the same path as the search button, with its length and repeat
  // checks.
  panel.clanNameInputField->onSubmit.Add(panel, &SearchClanPanel::SearchBtnDelegate);
  Kit::IconButton(bar, "ClearSearch", Kit::Red, {.at = {-210, 0}, .size = {124, 124}, .anchor = Kit::Right},
                  "kit/close")
      ->onClickBuiltIn.Add(panel, &SearchClanPanel::ClearNameBtnDelegate);
  Kit::IconButton(bar, "SearchButton", Kit::Green, {.at = {-66, 0}, .size = {132, 124}, .anchor = Kit::Right},
                  "kit/search")
      ->onClickBuiltIn.Add(panel, &SearchClanPanel::SearchBtnDelegate);
  panel.statusTxt = Kit::Caption(root, "Status", Kit::TopBand(56, 136, 40), {}, {.size = 40, .color = Kit::SUNSHINE});

  panel.listContents = Kit::ScrollList(root, "Results", Kit::Fill(0, 190, 0, 0), 10)->Content();
  // Starts visible, as the hint before a first search; the view below starts hidden.
  panel.searchIcon = Kit::EmptyState(root, "SearchIcon", "emoji/magnifier", "strClanSearchHint");
  panel.nothingFoundObj = Kit::EmptyState(root, "NothingFound", "pets/pup_head_sad", "strSearchClanNoResult");
  panel.nothingFoundObj->SetActive(false);
  return panel;
}

void ClanListItemLayout(Node& row) {
  auto& item = row.Add<ClanListItemPanel>();
  Kit::ListRowOn(row, 168);
  item.badgeImg = Kit::Picture(row, "Badge", "", {.at = {92, 4}, .size = {132, 132}, .anchor = Kit::Left});
  // The name ends 300 before the right edge, since the button there reaches 282 in.
  item.clanNameTxt = Kit::Heading(row, "Name", Kit::Fill(180, 18, 300, 78), {}, {.size = 54, .align = TextAlign::Left});
  Kit::Picture(row, "Paw", "kit/paw", {.at = {202, -32}, .size = {46, 46}, .anchor = Kit::Left});
  item.membersCountTxt = Kit::Note(row, "Members", Kit::Fill(236, 90, 300, 26), {}, {.align = TextAlign::Left});
  Kit::Button(row, "ViewClan", Kit::Green, {.at = {-154, 4}, .size = {256, 112}, .anchor = Kit::Right}, "strClanView")
      ->onClickBuiltIn.Add(item, &ClanListItemPanel::JoinBtnDelegate);
}

}  // namespace Quindle
