/*
 * Fetches clans from the clan service and shows them as rows, either the recommended ones or those
 * found for a name. Each row keeps its record and opens the info popup with it. Answers arrive
 * through callbacks, so each panel guards against overlap: the list lets one call run at a time,
 * the search numbers its queries.
 */
#include "social/clans/page/clan_lists.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "platform/data/strings.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_widgets.h"

namespace Quindle {
namespace {

using SearchResult = std::optional<std::vector<ClanInfo>>;

void AddRows(Node& list, const std::vector<ClanInfo>& clans) {
  for (const ClanInfo& clan : clans)
    Node::Build("Clan", &list, ClanListItemLayout).Get<ClanListItemPanel>()->FillDetail(clan);
}

}  // namespace

void ClanListPanel::UpdatePanel() {
  // A list already held, even an empty one, is not fetched again; an answer without a list leaves
  // none, so the next showing tries once more.
  if (m_clanList || m_searchCallInQueue) return;
  m_searchCallInQueue = true;
  ClanManager::Instance().SearchClan("", BoundTo(*this, [this](SearchResult clans) {
                                       m_searchCallInQueue = false;
                                       m_clanList = std::move(clans);
                                       if (m_clanList) AddRows(*listContents, *m_clanList);
                                       emptyObj->SetActive(m_clanList && m_clanList->empty());
                                     }));
}

void ClanListPanel::RefreshDelegate() {
  SoundBase::PlayClick();
  // Without this UpdatePanel would return at once. If a call is still running, its answer fills
  // the emptied list.
  m_clanList.reset();
  listContents->DestroyChildren();
  UpdatePanel();
}

void SearchClanPanel::BeginQuery(std::string text) {
  m_lastSearchText = std::move(text);
  // Makes answers still on their way stale: one sent as query 1 is dropped once this has moved to
  // 2.
  ++m_query;
  listContents->DestroyChildren();
  nothingFoundObj->SetActive(false);
}

void SearchClanPanel::UpdatePanel() {
  clanNameInputField->SetText("");
  statusTxt->SetText("");
  searchIcon->SetActive(true);
  // Also forgets the last text, so the same name can be searched for again.
  BeginQuery("");
}

void SearchClanPanel::ClearNameBtnDelegate() {
  SoundBase::PlayClick();
  UpdatePanel();
}

void SearchClanPanel::SearchBtnDelegate() {
  SoundBase::PlayClick();
  const std::string text = clanNameInputField->GetText();
  if (Utf8Length(text) < ClanManager::MIN_NAME_LENGTH)
    return statusTxt->SetText(Localized("strSearchClanAtleastThreeChar"));
  if (text == m_lastSearchText) return;
  BeginQuery(text);
  ClanManager::Instance().SearchClan(text, BoundTo(*this, [this, query = m_query](const SearchResult& clans) {
                                       if (query == m_query) ShowResult(clans);
                                     }));
}

// No value and an empty list are told apart: the first only sets the status line, the second shows
// the nothing-found view.
void SearchClanPanel::ShowResult(const SearchResult& clans) {
  statusTxt->SetText(clans ? "" : Localized("strSearchClanNoResult"));
  if (!clans) return;
  searchIcon->SetActive(false);
  nothingFoundObj->SetActive(clans->empty());
  AddRows(*listContents, *clans);
}

void ClanListItemPanel::FillDetail(const ClanInfo& info) {
  m_clanInfo = info;
  badgeImg->SetSprite(ClanBadgeSprite(info.ClanBadge()));
  clanNameTxt->SetLiteral(info.ClanName());
  membersCountTxt->SetText(MemberCountText(info));
}

void ClanListItemPanel::JoinBtnDelegate() {
  OpenPopup(eGamePopups::CLAN_INFO_POPUP, {m_clanInfo});
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

}  // namespace Quindle
