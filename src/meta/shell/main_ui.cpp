/*
 * Runs the meta scene's shell. OnCreate takes over the shared roles, fills in the player's data
 * and subscribes to changes; OnStart then offers an update and brings in the loading scene if
 * needed. A page change starts by turning on a toggle of the bottom bar, whose listener, bound in
 * MetaSceneLayout, moves the page view and calls OnPageChanged, and that lets the old page clean
 * up. The other methods keep the badges, fold the bars and take the background picture for a
 * level.
 */
#include "meta/shell/main_ui.h"

#include "core/account/account_events.h"
#include "core/account/app_update_data.h"
#include "core/account/offline_gs_manager.h"
#include "core/dialogs/dialogs.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/transition/scene_names.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/lives/lives_manager.h"
#include "economy/quests/daily_quest_manager.h"
#include "economy/top_bar/top_hud_manager.h"
#include "meta/home/home_screen.h"
#include "meta/inbox/inbox_popup.h"
#include "meta/shell/count_badge.h"
#include "platform/animation/tween.h"
#include "platform/data/build_settings.h"
#include "platform/data/numbers.h"
#include "platform/device/crash_report.h"
#include "platform/render/snapshot.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"
#include "social/clans/clan_reports.h"

namespace Quindle {
namespace {

constexpr float PANEL_FOLD_SECONDS = 0.1f;
constexpr float HOME_FADE_SECONDS = 0.2f;
// Shown full size, so few pixels make the blur that lets the board stand out.
constexpr float SNAPSHOT_RESOLUTION = 0.35f;

// Only the scale changes: a folded panel stays active at height 0, so unfolding has nothing to
// rebuild. Taps are switched at once, by the target height, and not when the tween ends.
void Fold(Node& panel, float from, float to) {
  // A tab that is tapped as its bar folds away would lead to a page with no way back.
  panel.GetOrAdd<CanvasGroup>().blocksPointer = to > 0;
  Tween::Value(panel, from, to, PANEL_FOLD_SECONDS, [&panel](float height) { panel.SetLocalScale({1, height}); });
}

// "1.2.10" is 1210.
int VersionNumber(std::string version) {
  // Text that is no number once the dots are gone gives 0, which is older than any positive
  // version code.
  std::erase(version, '.');
  return ParseInt(version).value_or(0);
}

}  // namespace

void MainUI::OnCreate() {
  // A second shell leaves before it takes a role or subscribes to anything, so the first one stays
  // in charge.
  if (Instance()) return DestroyComponent();
  TakeOverInstance();
  Role<IMetaShell>::Take(*this);
  Role<ILevelBackgroundSource>::Take(*this);

  // Only a newly made manager gets the account's inventory; one that already exists keeps the
  // lives it has.
  if (!LivesManager::Instance())
    LivesManager::Init().LoadLivesInventory(OfflineGSManager::Instance()->LivesInventory());
  // The callback reports later changes only, so the first refresh is made by hand. It needs the
  // HomeScreen to exist already.
  UpdateUIForUserData();
  LocalDataManager::Instance().UserData().MainUIUpdateCallback.Add(*this, &MainUI::UpdateUIForUserData);
  // OfferAppUpdate compares against this number in OnStart, so it has to be set here.
  m_currentBuildVersion = VersionNumber(BuildSettings::Instance().version);
  LoadClanInBackground();
  DailyQuestManager::Init();
  AccountEvents::Instance().InboxChanged.Add(*this, &MainUI::UpdateInboxLivesIndicator);
}

void MainUI::OnStart() {
  OfferAppUpdate();
  if (!MetaIngameDataBridge::Instance().loadingMetaFromGame) Scenes::Load(SceneNames::LOADING, LoadMode::Additive);

  const UserData& player = LocalDataManager::Instance().UserData();
  CrashReport::SetUserMetadata("current_level", std::to_string(player.CurrentMatchThreeLevel()));
  CrashReport::SetUserMetadata("user_segment", std::string(EnumName(player.UserSegment())));
  CrashReport::SetUserMetadata("user_id", CustomDataManager::Instance()->GetString("UserID"));
}

void MainUI::OfferAppUpdate() const {
  const auto update = OfflineGSManager::Instance()->LatestAppUpdateData();
  if (!update) return;
  const auto* notes = LanguageManager::Instance().RowForCurrentLanguage(update->ReleaseNotes);
  // With build 1210, a forced code of 1215 makes the update mandatory. A forced code of 1200 and a
  // newest code of 1220 make it optional, and then it is not offered on the way back from a level.
  // Either way the dialog needs release notes for the current language.
  const bool mandatory = m_currentBuildVersion < update->ForceAppVersionCode;
  const bool optional =
      m_currentBuildVersion < update->AppVersionCode && !MetaIngameDataBridge::Instance().loadingMetaFromGame;
  if (notes && (mandatory || optional)) Dialogs::ShowAppUpdate(notes->Notes, mandatory);
}

void MainUI::RiderctToScreen(eGameScreens screen, const std::function<void()>& onRidrectAction) {
  // The toggle's listener does the actual page change. at() throws for a screen that has no
  // toggle.
  bottomBtns.at(static_cast<std::size_t>(screen))->SetOn(true);
  if (onRidrectAction) onRidrectAction();
}

void MainUI::OnPageChanged(Ref<BaseScreen> page) {
  // The new page is already current when the old one hears that it was left, so code run from
  // there sees the new page in CurrentScreen().
  oldScreen = std::exchange(currentScreen, std::move(page));
  OnScreenDeselected();
}

void MainUI::GotoScreenIdx(int) { SoundBase::PlayClick(); }

void MainUI::OnScreenDeselected() {
  if (oldScreen) oldScreen->OnScreenLeft();
  // Emptied before it is called, so a callback that changes the page again does not run twice, and
  // one that sets a new callback does not lose it.
  if (const auto callback = std::exchange(redirectionCb, nullptr)) callback();
}

void MainUI::MoveHomeScreen() {
  if (currentScreen) currentScreen->GetNode().SetSiblingIndex(0);
}

void MainUI::UpdateInboxLivesIndicator() {
  ShowCount(*lifeCountIndicator, InboxPopup::WaitingCount());
  if (InboxPopup* inbox = InboxPopup::Instance()) inbox->UpdateIndicators();
}

void MainUI::UpdateClanNotificationIndicator() { ShowCount(*clanCountIndicator, ClanBadgeCount()); }

void MainUI::OnAddLivesBtn() {
  const LivesManager& lives = LivesManager::Init();
  if (lives.IsInfiniteActive() || lives.IsLivesFull()) {
    SoundBase::PlayClick();
    // Infinite lives win when both conditions hold.
    ShowToast(lives.IsInfiniteActive() ? "strInfiniteLife" : "strFullLife");
  } else {
    SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
    OpenPopup(eGamePopups::LIVES_REFILL);
  }
}

void MainUI::SetInteractable(bool interactable) { m_controls->interactable = interactable; }

void MainUI::UpdateUIForUserData() { HomeScreen::Instance()->UpdateUserData(); }

void MainUI::GenerateBGSprite() {
  if (MetaIngameDataBridge::Instance().InGameBG) return;
  renderCamera->SetActive(true);
  StartRoutine(TakeBackgroundSnapshot());
}

Routine MainUI::TakeBackgroundSnapshot() {
  // GenerateBGSprite has only just activated the node, so the picture has to wait until the frame
  // is drawn with it. Hiding the node earlier would leave it out of the picture.
  co_await EndOfFrame{};
  MetaIngameDataBridge::Instance().InGameBG = SnapshotScreen(SNAPSHOT_RESOLUTION, renderCamera);
  renderCamera->SetActive(false);
}

void MainUI::HideBottomPanel() { Fold(*bottomPanel, 1, 0); }
void MainUI::ShowBottomPanel() { Fold(*bottomPanel, 0, 1); }
void MainUI::HideTopPanel() { Fold(TopHudManager::Instance()->GetNode(), 1, 0); }
void MainUI::ShowTopPanel() { Fold(TopHudManager::Instance()->GetNode(), 0, 1); }
void MainUI::HideHomeScreenUI() { HomeScreen::Instance()->FadeoutCanvas(0); }
void MainUI::ShowHomeScreenUI() { HomeScreen::Instance()->FadeinCanvas(HOME_FADE_SECONDS); }

void MainUI::LoadGameScene() {
  // Additive, so the meta scene stays while the level loads. The operation is kept because
  // activation has to be allowed through it later.
  gameSceneLoad = Scenes::Load(SceneNames::LEVEL, LoadMode::Additive);
  gameSceneLoad.SetAllowActivation(false);
}

}  // namespace Quindle
