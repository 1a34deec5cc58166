/*
 * Keeps the quest tab current. UpdateUI runs after the tab is enabled and when the game resumes:
 * it refreshes the quests, then the promotion, and then settles which panels show. That order
 * matters, because UpdateQuests decides on the no-task banner and CheckActivePanels may then
 * overrule it. UpdateQuests reuses one row for each slot and sets the countdown anew; a row also
 * calls it directly after paying a reward.
 */
#include "meta/quests/quest_screen.h"

#include "core/account/account_roles.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/dialogs/open_link.h"
#include "core/player/local_data_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "core/util/pictures.h"
#include "economy/promotion/cross_promo_manager.h"
#include "economy/quests/daily_quest_manager.h"
#include "meta/quests/quest_panel_handler.h"
#include "meta/tutorial/ftue_manager.h"
#include "platform/data/build_settings.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace Quindle {

void QuestScreen::OnEnable() {
  // Put off, because QuestScreenLayout adds this component before it fills the references that
  // UpdateUI uses.
  CallLater(0, [this] { UpdateUI(); });
}

void QuestScreen::OnPause(bool paused) {
  if (!paused) UpdateUI();
}

void QuestScreen::UpdateUI() {
  // The delayed call, or a resume, can find the tab already hidden.
  if (!ActiveAndEnabled()) return;
  UpdateQuests();
  UpdateCrossPromo();
  CheckActivePanels();
  constexpr auto VISIT = eUnforcedFtueEvent::OnQuestScreenVisit;
  LocalDataManager& local = LocalDataManager::Instance();
  if (!local.SkipFtue() && !local.UserData().IsUnforcedFtueEventComplete(VISIT))
    FtueManager::Instance()->InitUnforcedEvent(VISIT, 0.1f);
}

void QuestScreen::UpdateQuests() {
  const DailyQuestManager* manager = DailyQuestManager::Instance();
  // Stays up if there is no manager; otherwise the loop's result replaces it.
  noTaskBanner->SetActive(true);
  if (!manager) {
    const int unlockLevel = LoadedGameConfigurations::Instance().QuestConfig()->MinLevelReq;
    // With no rows yet, the timer's line is free to name the level that unlocks quests.
    if (m_rows.empty()) timerQuest->timerTxt->SetText(Localized("strDailyQuestUnlock", unlockLevel));
    return;
  }

  bool remaining = false;
  const auto& quests = manager->CurrentRunningQuest();
  for (std::size_t slot = 0; slot < quests.size(); ++slot) {
    // Slots rise from 0 and a row is added for each new one, so equality is enough: with two rows
    // and three quests, slot 2 adds the third.
    if (slot == m_rows.size()) m_rows.emplace_back(AddQuestPanel(*dailyQuestPanel, *this));
    // An empty slot still has a row, only hidden, so that a row's index stays equal to its slot.
    // The test on the left also keeps the empty quest from being dereferenced.
    const bool visible = quests[slot] && m_rows[slot]->UpdateStatusOfQuest(*quests[slot]);
    m_rows[slot]->GetNode().SetActive(visible);
    remaining |= visible;
  }
  noTaskBanner->SetActive(!remaining);
  Role<IMetaShell>::Get()->UpdateInboxLivesIndicator();

  // Chosen before the timer is set, because TimerFormatter reads it to build the text.
  timerFormatQuestId = remaining ? "strDailyQuestIncomplete" : "strDailyQuestComplete";
  timerQuest->AddListner([this] { TimerOverQuest(); });
  // The coming midnight: one day ahead, with the time of day cut off. At 22:30 that leaves an hour
  // and a half.
  timerQuest->SetTime(WallClock::Now().AddDays(1).Date(),
                      [this](const std::string& left) { return TimerFormatter(left); });
}

std::string QuestScreen::TimerFormatter(const std::string& timeLeft) const {
  return Localized(timerFormatQuestId, timeLeft);
}

void QuestScreen::UpdateCrossPromo() {
  CrossPromoManager* promotion = CrossPromoManager::Instance();
  if (!promotion) return;
  promotion->CheckPromoData();
  promoData = promotion->GetCrossPromoGame();
  crossPromoPanel->SetActive(promoData.has_value());
  if (promoData) {
    crossPromoPanel->Child("Picture").Get<Image>()->SetSprite(
        Util::GetSprFromPath(CrossPromoManager::PicturePath(*promoData)));
    // Switches the group around the text, so a reward of zero leaves no empty frame.
    promoRewardTxt->GetNode().Parent()->SetActive(promotion->RewardForInstall() > 0);
    promoRewardTxt->SetText(Localized("strInstallForCoins", promotion->RewardForInstall()));
  }
  ForceUpdateItems();
  CheckActivePanels();
}

void QuestScreen::CheckActivePanels() {
  const bool offerShown = crossPromoPanel->ActiveSelf();
  // An offer is enough to fill the page. This only turns the banner off, so it relies on
  // UpdateQuests to turn it on.
  if (offerShown) noTaskBanner->SetActive(false);
  bgImageOfTaskPanel->SetEnabled(offerShown);
}

void QuestScreen::ForceUpdateItems() {
  Node::InvalidateLayout();
  LayoutElement::SettleAll();
}

void QuestScreen::OnPromoButton() {
  // Relies on promoData being set: UpdateCrossPromo shows the panel with this button only when it
  // holds a game.
  OpenLink(BuildSettings::Instance().storePageAddress + promoData->AndroidBundleId);
  CustomAnalyticsEvent::LogEvent("event_crosspromo_clicked", {{"gamename_clicked", promoData->GameName}});
}

void QuestScreen::TimerOverQuest() {
  // Hides the whole column at once, so the ended quests are out of sight before OnRefreshData
  // runs.
  dailyQuestPanel->SetActive(false);
  noTaskBanner->SetActive(true);
  DailyQuestManager::OnRefreshData();
}

void QuestScreen::OnFbLogin() { Role<ISocialSignIn>::Get()->ConnectFacebook(); }

}  // namespace Quindle
