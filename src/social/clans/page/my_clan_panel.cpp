/*
 * Fills the members tab from ClanManager's current clan and handles clicks on its rows. A refresh
 * throws the old rows away and builds one for each member. A leader's click on a row goes through
 * ItemClickDelegate to OfferKick, which shows one shared button, and a confirmation follows before
 * the kick is requested. Rows built without a panel show the same member but offer no kick.
 */
#include "social/clans/page/my_clan_panel.h"

#include <cmath>

#include "core/dialogs/dialogs.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/utility.h"
#include "core/widgets/context_button.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/clans/page/clan_screen.h"
#include "social/leaderboards/rank_badge.h"

namespace Quindle {

void MyClanPanel::OnDisable() { kickBtnOption->Close(); }

void MyClanPanel::UpdatePanel() {
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  if (!clan) return;
  m_banner.badge->SetSprite(ClanBadgeSprite(clan->ClanBadge()));
  m_banner.name->SetLiteral(clan->ClanName());
  m_banner.count->SetText(MemberCountText(*clan));
  for (Node* row : listContents->Children()) row->SetActive(false).Destroy();
  for (const ClanMemberInfo& member : clan->Members()) ClanMemberPanel::AddTo(*listContents, member, this);
}

void MyClanPanel::InfoBtnDelegate() {
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  if (!clan) return;
  OpenPopup(eGamePopups::MY_CLAN_INFO_POPUP, {*clan, ClanScreen::Instance()});
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void MyClanPanel::OfferKick(const ClanMemberInfo& member, Vec2 position) {
  // The member is copied into the handler, because UpdatePanel may have destroyed the clicked row,
  // and its data with it, before the button is pressed.
  kickBtnOption->Show(position, [member] {
    Dialogs::Confirm({[id = member.ID()] { ClanManager::Instance().KickClanMember(id); }, Localized("strKickMember"),
                      Localized("strWantToKickOut", EscapeMarkup(member.Name())), Localized("strYes"),
                      Localized("strNo")});
    SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
  });
}

void ClanMemberPanel::FillDetail(const ClanMemberInfo& info, Ref<MyClanPanel> panel) {
  constexpr std::array MEDALS{"social/medal_gold", "social/medal_silver", "social/medal_bronze"};
  m_info = info;
  m_myClanPanel = std::move(panel);
  // Ranks 1 to 3 take medals 0 to 2. Any other rank, such as 0 or 4, sets no sprite, and the
  // number alone tells the place.
  if (info.Rank() >= 1 && info.Rank() <= std::ssize(MEDALS)) medal->SetSprite(MEDALS[info.Rank() - 1]);
  rankTxt->SetText(RankText(info.Rank()));
  nameTxt->SetLiteral(info.Name());
  memberTypeTxt->SetText(MemberTypeText());
  if (helpsTxt) helpsTxt->SetText(std::to_string(info.WeeklyHelp()));
  levelTxt->SetText(std::to_string(info.Level()));
  starsTxt->SetText(std::to_string(info.TotalStars()));
  if (info.ID() == ClanManager::Instance().PlayerId()) panelBg->SetSprite(highlighted);
}

std::string ClanMemberPanel::MemberTypeText() const {
  if (m_info->IsOwner()) return "<sprite=emoji/crown> " + Localized("strLeader");
  if (!m_myClanPanel || !ClanManager::Instance().IsLeader()) return Localized("strMember");
  // A negative duration counts as zero, and the rest is rounded to whole seconds: -3.2 gives 0 and
  // 59.6 gives 60. Only a leader looking at the members tab gets this far.
  const std::int64_t seconds = std::llround(std::max(m_info->LastActivityDuration(), 0.0));
  return Localized("strMemberActiveAgo", Utility::FormatTime(seconds, true));
}

void ClanMemberPanel::ItemClickDelegate() {
  // The owner's row is left out, so leaders can't be offered their own removal.
  if (!m_myClanPanel || !ClanManager::Instance().IsLeader() || m_info->IsOwner()) return;
  SoundBase::PlayClick();
  m_myClanPanel->OfferKick(*m_info, GetNode().Position());
}

}  // namespace Quindle
