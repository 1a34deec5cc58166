/*
 * Lays out the four clan popups in the common frame and hands their widgets to the popup classes,
 * whose InitData fills them. The buttons along the bottom come from AddAction, which gives them
 * one size and height, so that a layout chooses only the place, colour, label and handler.
 */
#include "core/popups/popup_frame.h"
#include "platform/kit/kit.h"
#include "social/clans/popups/clan_info_popups.h"

namespace Quindle {
namespace {

// Popup is deduced from both the popup and the handler, so the two must name the same class. The
// button's node is returned for callers that show and hide it.
template <class Popup>
Ref<Node> AddAction(Popup& popup, Kit::Parent parent, const char* name, Kit::Tone tone, float x, const char* label,
                    void (Popup::*action)()) {
  const auto button =
      Kit::Button(parent, name, tone, {.at = {x, 104}, .size = {380, 140}, .anchor = Kit::Bottom}, label);
  button->onClickBuiltIn.Add(popup, action);
  return button->GetNode();
}

}  // namespace

void ClanInfoLayout(Node& root) {
  auto& popup = root.Add<ClanInfoPopup>();
  Node& paper = *AddPopupFrame(popup, {.title = "strClanInfo", .size = {1000, 1500}, .at = {0, -20}}).content;
  popup.m_details = AddClanDetails(paper);
  // The 196 left free at the bottom holds the buttons: centred at 104 and 140 high, they reach up
  // to 174.
  const auto well = Kit::Well(paper, "Well", Kit::Fill(24, ClanDetails::HEIGHT + 8, 24, 196));
  popup.listContents = Kit::ScrollList(well, "Members", Kit::Fill(0, 6, 0, 6), 8)->Content();
  // Both buttons share one place, since ShowDetails activates at most one of them, by the clan's
  // type.
  popup.joinBtnObj = AddAction(popup, paper, "JoinClan", Kit::Green, 0, "strJoin", &ClanInfoPopup::JoinBtnDelegate);
  popup.applyBtnObj = AddAction(popup, paper, "Apply", Kit::Green, 0, "strClanApply", &ClanInfoPopup::ApplyBtnDelegate);
}

void MyClanInfoLayout(Node& root) {
  auto& popup = root.Add<MyClanInfoPopup>();
  Node& paper = *AddPopupFrame(popup, {.title = "strMyClan", .size = {1000, 910}}).content;
  popup.m_details = AddClanDetails(paper);
  // InitData shows one of the two groups, which is why Leave is built twice. For the owner it
  // stands beside Edit: with centres at -210 and 210 and a width of 380, a gap of 40 remains
  // between them. For others it stands alone in the middle.
  popup.ownerPanel = Kit::Group(paper, "OwnerPanel");
  AddAction(popup, popup.ownerPanel, "Leave", Kit::Red, -210, "strClanLeave", &MyClanInfoPopup::LeaveBtnDelegate);
  AddAction(popup, popup.ownerPanel, "Edit", Kit::Green, 210, "strClanEdit", &MyClanInfoPopup::EditBtnDelegate);
  popup.otherPlayerPanel = Kit::Group(paper, "OtherPlayerPanel");
  AddAction(popup, popup.otherPlayerPanel, "Leave", Kit::Red, 0, "strClanLeave", &MyClanInfoPopup::LeaveBtnDelegate);
}

void SwitchClanLayout(Node& root) {
  auto& popup = root.Add<SwitchClanPopup>();
  Node& paper = *AddPopupFrame(popup, {.title = "strSwitchClan", .size = {960, 930}}).content;
  // The last two parameters are references to the popup's own fields, which the calls below fill.
  const auto addClan = [&](const char* name, float x, Ref<Image>& badge, Ref<Text>& label) {
    const auto well = Kit::Well(paper, name, {.at = {x, -240}, .size = {340, 360}, .anchor = Kit::Top});
    badge = Kit::Picture(well, "Badge", "", {.at = {0, 50}, .size = {220, 220}});
    label = Kit::Body(well, "Name", Kit::BottomBand(106, 12, 16), {}, {.size = 44});
  };
  addClan("Current", -240, popup.currentClanBadge, popup.currentClanNameTxt);
  addClan("New", 240, popup.newClanBadge, popup.newClanNameTxt);
  const auto arrow =
      Kit::Picture(paper, "Arrow", "kit/arrow", {.at = {0, -220}, .size = {110, 110}, .anchor = Kit::Top});
  Kit::Pulse(arrow, 0.1f);
  Kit::Body(paper, "Question", Kit::TopBand(140, 446, 60), "strWantToSwitchClan");
  // The template argument is spelled out because the handler belongs to BasePopup. Deduction would
  // find SwitchClanPopup from one argument and BasePopup from the other, and fail to compile.
  AddAction<BasePopup>(popup, paper, "No", Kit::Blue, -210, "strNo", &BasePopup::OnDarkLayerClicked);
  AddAction(popup, paper, "Yes", Kit::Green, 210, "strYes", &SwitchClanPopup::YesBtnDelegate);
}

void JoinClanLayout(Node& root) {
  auto& popup = root.Add<JoinClanPopup>();
  Node& paper = *AddPopupFrame(popup, {.title = "strJoinAClan", .size = {920, 1000}}).content;
  Kit::Picture(paper, "Friends", "social/clan_friends", {.at = {0, -280}, .anchor = Kit::Top});
  // Starts without text, as InitData writes the amount of the bonus.
  popup.bonusTxt = Kit::Body(paper, "Bonus", Kit::TopBand(140, 526, 60));
  AddAction(popup, paper, "JoinClan", Kit::Green, 0, "strJoin", &JoinClanPopup::JoinBtnDelegate);
}

}  // namespace Quindle
