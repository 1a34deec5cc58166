/*
 * Handles the popup that edits a clan and the one that picks a badge. The first fills a form from
 * the clan it is given and sends the result to ClanManager; the second hands the picked name to
 * its caller's callback.
 */
#include "social/clans/popups/clan_edit_popups.h"

#include "core/sound/sound_base.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_settings_form.h"

namespace Quindle {

void EditClanInfoPopup::InitData() {
  const auto clan = additionalData.Get<ClanInfo>(0);
  clanBadge->SetSprite(ClanBadgeSprite(clan.ClanBadge()));
  clanNameTxt->SetLiteral(clan.ClanName());
  settings->Show(clan);
}

void EditClanInfoPopup::SaveBtnDelegate() {
  SoundBase::PlayClick();
  const std::string description = settings->Description();
  const eClanType type = settings->ClanType();
  const int level = settings->RequiredLevel();
  // The popup closes without waiting for the answer, so the handler holds copies of the values and
  // not the form. The clan is looked up again, as it may be gone by then, and it changes only
  // after a successful save.
  ClanManager::Instance().EditClan(description, type, level, [=](bool saved) {
    ClanInfo* clan = ClanManager::Instance().MyClan();
    if (!saved || !clan) return;
    clan->SetClanDesc(description);
    clan->SetClanType(type);
    clan->SetRequiredLevel(level);
  });
  OnDarkLayerClicked();
}

void SelectClanBadgePopup::BadgeItemClickDelegate(const std::string& badgeName) {
  if (m_callback) m_callback(badgeName);
  OnDarkLayerClicked();
}

}  // namespace Quindle
