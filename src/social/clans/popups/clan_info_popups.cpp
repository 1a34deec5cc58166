/*
 * Runs the popups for viewing, joining, switching and leaving a clan, and the invitation to the
 * clan page. ClanInfoPopup shows what it was given, then shows it again in full once the backend
 * answers, and its buttons pass through MayEnter before anything is sent. Join, SwitchTo and the
 * leave handler keep copies of what they need, because the popup that started them closes before
 * the answer comes. Switching is two requests in a row, leaving first and joining second.
 */
#include "social/clans/popups/clan_info_popups.h"

#include "core/dialogs/dialogs.h"
#include "core/player/player.h"
#include "core/player/user_data_booleans.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "core/widgets/text_feedback_manager.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"
#include "social/clans/page/clan_screen.h"
#include "social/clans/page/my_clan_panel.h"

namespace Quindle {
namespace {

ClanManager& Clans() { return ClanManager::Instance(); }

void GoToClanPage() {
  if (const auto& shell = Role<IMetaShell>::Get()) shell->RiderctToScreen(eGameScreens::CLAN);
}

void Join(const ClanInfo& clan) {
  Clans().JoinClan(clan.ClanId(), clan.OwnerId(), [](bool succeeded, const std::string&) {
    if (!succeeded) return;
    // The leader has closed the clan since it was shown.
    if (!Clans().MyClan()) return ShowToast("strSuccessfullyApplied");
    // Only works out the number for the event: 0 if the player has had the bonus before,
    // JOIN_BOUNS otherwise.
    const int bonus = Player().UserDataBooleans().JoinClanBonusGiven() ? 0 : ClanManager::JOIN_BOUNS;
    LogClanEvent("team_joined", TeamParameters(*Clans().MyClan()), {{"gems_earned", bonus}});
    GoToClanPage();
    // The page may have no instance even after the move to it, so it is checked before its panel
    // is switched.
    if (const auto page = ClanScreen::Instance()) page->EnableClanPanel(true);
  });
}

// The join is sent from within the answer to the leave, so a refused leave keeps the player in the
// old clan and asks nothing of the new one.
void SwitchTo(const ClanInfo& clan) {
  Clans().LeaveClan([clan](bool left, const std::string&) {
    if (!left) return;
    if (const auto page = ClanScreen::Instance()) page->DisableClanPanel();
    RefreshClanBadge();
    Join(clan);
  });
}

}  // namespace

void ClanInfoPopup::InitData() {
  m_clanInfo = additionalData.Get<ClanInfo>(0);
  m_details.clanNameTxt->SetLiteral(m_clanInfo.ClanName());
  joinBtnObj->SetActive(false);
  applyBtnObj->SetActive(false);
  // An empty badge marks a stub, of which only the name is shown. Both buttons then stay hidden
  // until the full clan arrives, and remain so if it doesn't.
  if (!m_clanInfo.ClanBadge().empty()) ShowDetails();
  // This answer writes to the popup's own fields, so it is bound to the popup, unlike the answers
  // in Join and SwitchTo.
  Clans().GetClanDetail(m_clanInfo.ClanId(), BoundTo(*this, [this](std::optional<ClanInfo> clan) {
                          if (!clan) return;
                          m_clanInfo = std::move(*clan);
                          AddMembers();
                        }));
}

void ClanInfoPopup::ShowDetails() {
  m_details.Show(m_clanInfo);
  joinBtnObj->SetActive(m_clanInfo.ClanType() == eClanType::Open);
  applyBtnObj->SetActive(m_clanInfo.ClanType() == eClanType::Close);
}

// Repeats the details, as the fetched clan may differ from the one shown so far in its type and so
// in its button. The rows are added without emptying the list, so call this once per list. They
// get no panel and thus offer no kick.
void ClanInfoPopup::AddMembers() {
  ShowDetails();
  for (const ClanMemberInfo& member : m_clanInfo.Members()) ClanMemberPanel::AddTo(*listContents, member, nullptr);
}

// The first failing check decides the one message shown: a player below the required level of a
// full clan hears that it is full. A member count equal to the maximum is already full, while a
// level equal to the required one is enough.
bool ClanInfoPopup::MayEnter() const {
  if (!ClanManager::IsUnlocked()) {
    ShowToast("strPassLevelUnlockClan", {ClanManager::CLAN_UNLOCK_LEVEL});
  } else if (m_clanInfo.MemberCount() >= ClanManager::MAX_MEMBER_COUNT) {
    ShowToast("strClanIsFull");
  } else if (Player().CurrentMatchThreeLevel() < m_clanInfo.RequiredLevel()) {
    ShowToast("strLevelNotEnoughForThisClan");
  } else if (Clans().MyClan() && Clans().MyClan()->ClanId() == m_clanInfo.ClanId()) {
    ShowToast("strAlreadyInClan");
  } else {
    return true;
  }
  return false;
}

void ClanInfoPopup::JoinBtnDelegate() {
  if (!MayEnter()) return;
  if (const ClanInfo* current = Clans().MyClan()) {
    // SwitchClanPopup reads these three by position: the action, the current clan, then the wanted
    // one. The action owns its copy of the clan, since this popup closes below.
    OpenPopup(eGamePopups::SWITCH_CLAN_POPUP, {[clan = m_clanInfo] { SwitchTo(clan); }, *current, m_clanInfo});
  } else {
    Join(m_clanInfo);
  }
  OnDarkLayerClicked();
}

void ClanInfoPopup::ApplyBtnDelegate() {
  if (!MayEnter()) return;
  // No switch is offered here, because an application may not be granted; the player has to leave
  // the old clan first.
  if (Clans().MyClan()) return ShowToast("strLeaveBeforeJoiningNew");
  const auto onAnswer = [team = TeamParameters(m_clanInfo)](bool applied, const std::string& reason) {
    if (applied) ShowToast("strSuccessfullyApplied");
    // The reason is looked at apart from the result, and the event is logged for either outcome.
    if (reason == "ALREADYAPPLIED") ShowToast("strAlreadyApplied");
    LogClanEvent("join_request_sent", team);
  };
  Clans().JoinClan(m_clanInfo.ClanId(), m_clanInfo.OwnerId(), onAnswer);
}

void MyClanInfoPopup::InitData() {
  m_clanInfo = additionalData.Get<ClanInfo>(0);
  m_clanScreenObj = additionalData.Get<Ref<ClanScreen>>(1);
  m_details.Show(m_clanInfo);
  const bool leads = m_clanInfo.OwnerId() == Clans().PlayerId();
  ownerPanel->SetActive(leads);
  otherPlayerPanel->SetActive(!leads);
}

void MyClanInfoPopup::LeaveBtnDelegate() {
  // The page and the event's parameters are captured now, while the popup still has its clan. The
  // page may be none.
  const auto onAnswer = [page = m_clanScreenObj, team = TeamParameters(m_clanInfo, -1)](bool left, const std::string&) {
    if (!left) return;
    if (page) page->DisableClanPanel();
    LogClanEvent("team_left", team);
  };
  Dialogs::Confirm({[onAnswer] { Clans().LeaveClan(onAnswer); }, Localized("strLeaveClan"),
                    Localized("strWantToLeaveClan"), Localized("strYes"), Localized("strNo")});
  OnDarkLayerClicked();
}

void MyClanInfoPopup::EditBtnDelegate() {
  // Takes the clan from the manager and not this popup's copy, so that the form starts from the
  // current settings.
  if (const ClanInfo* clan = Clans().MyClan()) OpenPopup(eGamePopups::EDIT_CLAN_INFO_POPUP, {*clan});
  OnDarkLayerClicked();
}

void SwitchClanPopup::InitData() {
  m_callback = additionalData.Get<Action>(0);
  const auto current = additionalData.Get<ClanInfo>(1);
  const auto wanted = additionalData.Get<ClanInfo>(2);
  currentClanBadge->SetSprite(ClanBadgeSprite(current.ClanBadge()));
  currentClanNameTxt->SetLiteral(current.ClanName());
  newClanBadge->SetSprite(ClanBadgeSprite(wanted.ClanBadge()));
  newClanNameTxt->SetLiteral(wanted.ClanName());
}

void SwitchClanPopup::YesBtnDelegate() {
  // Called before closing, while the popup still holds the action.
  if (m_callback) m_callback();
  OnDarkLayerClicked();
}

void JoinClanPopup::InitData() { bonusTxt->SetText(Localized("strClanJoinBonus", ClanManager::JOIN_BOUNS)); }

// Joins nothing itself; it only leads to the clan page.
void JoinClanPopup::JoinBtnDelegate() {
  OnDarkLayerClicked();
  GoToClanPage();
}

}  // namespace Quindle
