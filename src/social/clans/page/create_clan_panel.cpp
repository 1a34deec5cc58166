/*
 * Collects a new clan's name, badge and settings and asks the clan service to found it. The checks
 * run name, coins, connection, and the first that fails ends the attempt with a message or a move
 * to the shop. The charge, the change of page and the analytics event follow only when the answer
 * says that the clan was created.
 */
#include "social/clans/page/create_clan_panel.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/widgets/text_feedback_manager.h"
#include "platform/base/random.h"
#include "platform/data/strings.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_settings_form.h"
#include "social/clans/page/clan_screen.h"
#include "social/clans/popups/clan_edit_popups.h"

namespace Quindle {

void CreateClanPanel::OnStart() {
  settings->Show({});
  // A random badge to begin with, so a clan can be founded without opening the badge popup.
  SetClanBadge(ClanIconsSO::Instance().ClanIcons()[Random::Range(0, ClanIconsSO::COUNT)].ImageName);
  createBtnTxt->SetText(Localized("strCreateCustom", ClanManager::CREATE_COST));
}

void CreateClanPanel::SetClanBadge(const std::string& name) {
  // A name that is not among the icons is ignored, and the badge stays as it was.
  if (std::ranges::count(ClanIconsSO::Instance().ClanIcons(), name, &ClanIconPair::ImageName) == 0) return;
  m_badgeName = name;
  clanBadge->SetSprite(ClanBadgeSprite(name));
}

void CreateClanPanel::BrowseClanBadgeBtnDelegate() {
  const SelectClanBadgePopup::Choice onChosen = BoundTo(*this, [this](const std::string& name) { SetClanBadge(name); });
  OpenPopup(eGamePopups::SELECT_CLAN_BADGE_POPUP, {onChosen});
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void CreateClanPanel::CreateBtnDelegate() {
  SoundBase::PlayClick();
  // Trimmed before it is measured, so spaces around a name don't count towards its length.
  const std::string name = Trim(clanNameInputField->GetText());
  if (Utf8Length(name) < ClanManager::MIN_NAME_LENGTH) return ShowToast("strClanNameAtleastThreeChar");
  if (LocalDataManager::Instance().UserData().CoinsCount() < ClanManager::CREATE_COST)
    return Role<IMetaShell>::Get()->RiderctToScreen(eGameScreens::SHOP);
  if (!ClanManager::CanSend()) return ShowToast("strNoInternet");

  // Taken now and copied into the callback, because the fields are emptied below without waiting
  // for the answer.
  const AnalyticsParameters report{{"team_name", name},
                                   {"team_type", EnumName(settings->ClanType())},
                                   {"team_logo", m_badgeName},
                                   {"gems_spent", ClanManager::CREATE_COST}};
  const auto onAnswer = [report](bool created, const std::string&) {
    if (!created) return;
    LocalDataManager::Instance().UserData().AddCoins(-ClanManager::CREATE_COST);
    // Looked up anew, since the page may be gone by the time of the answer.
    if (const auto page = ClanScreen::Instance()) page->EnableClanPanel(true);
    CustomAnalyticsEvent::LogEvent("team_created", report);
  };
  ClanManager::Instance().CreateClan(name, m_badgeName, settings->Description(), settings->ClanType(),
                                     settings->RequiredLevel(), onAnswer);
  clanNameInputField->SetText("");
  settings->Show({});
}

}  // namespace Quindle
