/*
 * Runs the home page: its setup on arrival, its buttons, and the chest panels and backgrounds that
 * reflect the player's state. OnStart draws the page first and leaves the arrival popups to a
 * later callback. Both chest buttons go through Open, which differs between them only in the Chest
 * it is handed. The remaining methods let other code refresh, hide or fade parts of the page.
 */
#include "meta/home/home_screen.h"

#include "core/account/server_time.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/analytics/reward_parameters.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/config/records/rewards_data.h"
#include "core/dialogs/dialogs.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/time_stamps.h"
#include "core/vocabulary/level_text_keys.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/lives/lives_manager.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "meta/home/home_arrival.h"
#include "meta/home/icons/power_rush_icon.h"
#include "meta/home/icons/star_tournament_icon.h"
#include "meta/home/sign_in_rewards.h"
#include "meta/map/episode_pictures.h"
#include "meta/map/map_screen.h"
#include "meta/shell/main_ui.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/base/random.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

constexpr float ARRIVAL_DELAY = 0.2f;

void PlayPopupSound() { SoundBase::PlayOneShot(SoundBase::Clips().popupOpen); }

// What sets one chest button apart from the other. rewardSets is a reference, so the caller must
// keep the rewards record alive until Open returns.
struct Chest {
  int waiting;
  int needed;
  const std::vector<GenericRewardData>& rewardSets;
  void (UserData::*consume)();
  eGamePopups popup;
  const char* notYetText;
  const char* analyticsEvent;
};

void Open(const Chest& chest) {
  SoundBase::PlayClick();
  if (chest.waiting <= 0) return ShowToast(chest.notYetText, {chest.needed});
  // Checked before the chest is consumed, so an empty rewards list does not cost the player a
  // chest.
  if (chest.rewardSets.empty()) return Log::Warning("The rewards record has nothing for {}", EnumName(chest.popup));

  (Player().*chest.consume)();
  // The index relies on Range leaving out its upper end: three sets must give 0, 1 or 2.
  const GenericRewardData& reward = chest.rewardSets[Random::Range(0, static_cast<int>(chest.rewardSets.size()))];
  OpenPopup(chest.popup, {reward});
  AnalyticsParameters parameters{{"gems_earned", reward.CoinReward}};
  AppendBoosterParameters(parameters, reward);
  CustomAnalyticsEvent::LogEvent(chest.analyticsEvent, parameters);
}

// The callback holds the panel by reference, so the panel has to outlive the tween.
void Fade(Node& panel, float from, float to, float time) {
  Tween::Value(panel, from, to, time, [&panel](float alpha) { panel.SetAlpha(alpha); });
}

}  // namespace

void HomeScreen::OnCreate() {
  // A page that fails to claim the instance must not take over the home page role either.
  if (!ClaimInstance()) return;
  Role<IHomePage>::Take(*this);
}

void HomeScreen::OnEnable() {
  m_isHomeScreenModeActive = true;
  OnScreenSelected();
}

void HomeScreen::OnStart() {
  MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  LoadEpisodeBG();
  playButtonText->SetText(Localized("strHomeLevel", Player().CurrentMatchThreeLevel()));

  const auto arrive = [this] { OnComingToHomeScreen(*this); };
  // After a win the arrival waits until the loading screen has moved away, so its popups do not
  // start behind the cover. Without a cover or a win, a short delay is enough. The rest of OnStart
  // does not wait for either.
  if (LoadingScreen* cover = LoadingScreen::Instance(); cover && handOver.levelCompleted) {
    cover->SetTransOutCompleteCb(BoundTo(*this, arrive));
  } else {
    CallLater(ARRIVAL_DELAY, arrive);
  }

  if (const auto rush = PowerRushEventManager::Instance()) rush->SetEventStartedInBetweenLevel(false);
  UpdatePowerRushIcon();
  handOver.PowerRushTierBeforeLevel = 0;
  OfferSignInRewards(*this);
  MainUI::Instance()->UpdateInboxLivesIndicator();
}

void HomeScreen::OnScreenSelected() { CustomAnalyticsEvent::SetCurrentScreen("screen_home"); }

// The checks run in order, and the first that fails decides the popup: no lives, then no such
// level, then the level's goals. A player with 0 lives still passes while infinite lives are
// active.
void HomeScreen::Play() {
  const int level = Player().CurrentMatchThreeLevel();
  const auto levelText = LocalDataManager::Instance().GetLevelTextAsset(level);
  if (Player().Lives().LivesCount() <= 0 && !LivesManager::Init().IsInfiniteActive()) {
    // A level needs both its text and a number within MaxLevels: with a maximum of 200, level 201
    // gets the message even if its text exists.
    OpenPopup(eGamePopups::LIVES_REFILL);
  } else if (!levelText || LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MaxLevels < level) {
    Dialogs::ShowMessage({.titleId = "strComingSoon", .messageId = "strMoreLevelsComing", .buttonId = "strClose"});
  } else {
    // Reading the text is possible only here, after the branch above has ruled out a missing one.
    const bool hard = LevelTextKeys::Difficulty(*levelText) == LevelDifficulty::HARD;
    OpenPopup(hard ? eGamePopups::LEVEL_GOALS_HARD : eGamePopups::LEVEL_GOALS);
  }
  PlayPopupSound();
}

void HomeScreen::OnMapClicked() {
  if (!m_isHomeScreenModeActive) return;
  SoundBase::PlayClick();
  MapScreen::Instance()->GetNode().SetActive(true);
}

void HomeScreen::OnSettingsClicked() {
  PlayPopupSound();
  OpenPopup(eGamePopups::MAIN_SETTINGS);
}

void HomeScreen::OnSlidingButtonClick() {
  SoundBase::PlayClick();
  // The buttons open from "Idle" as well as from "Close"; in any other state the click closes
  // them.
  slidingButtons->SetTrigger(slidingButtons->IsIn("Idle") || slidingButtons->IsIn("Close") ? "Open" : "Close");
}

void HomeScreen::OnLevelChestClicked() {
  // The local keeps the record alive while Open works on its reward sets.
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  Open({Player().StackedLevelChest(), rewards->LevelChestLevelCount, rewards->LevelChestRewards.RewardSets,
        &UserData::ConsumeLevelChest, eGamePopups::GOLD_CHEST_BOX_REWARD, "strLevelChestNotEnoughLevels",
        "event_level_chest_opened"});
}

void HomeScreen::OnStarBoxClicked() {
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  Open({Player().StackedStarBoxes(), rewards->StarBoxStarCount, rewards->StarGiftBoxRewards.RewardSets,
        &UserData::ConsumeStarBox, eGamePopups::SILVER_CHEST_BOX_REWARD, "strGiftBoxNotEnoughStars",
        "event_starbox_opened"});
}

void HomeScreen::OnDailyRewardClicked() {
  // The server's time is taken at the click and travels with the request, as the popup's time
  // stamp.
  OpenPopup(eGamePopups::DAILY_BONUS, {Util::FileTimeText(ServerTime::Instance()->GetServerUTCTime())});
  PlayPopupSound();
}

// Bars and badges come from separate counters: progress towards the next chest, and chests already
// earned but unopened.
void HomeScreen::UpdateUserData() {
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  levelChestPanel->ShowProgress(Player().LevelsCompleted(), rewards->LevelChestLevelCount);
  levelChestPanel->ShowWaiting(Player().StackedLevelChest());
  starGiftBoxPanel->ShowProgress(Player().StarsCollected(), rewards->StarBoxStarCount);
  starGiftBoxPanel->ShowWaiting(Player().StackedStarBoxes());
}

void HomeScreen::UpdatePowerRushIcon() { powerRushIcon->UpdateTierPanel(); }

void HomeScreen::HideStarTournamentIcon() { starTournamentIcon->starTournamentEventIcon->SetActive(false); }

void HomeScreen::LoadEpisodeBG() {
  const EpisodePictures pictures = EpisodePictures::Full(PicturedEpisode());
  pictures.ShowOn(*episodeBG, *episodeFG);
  // Without a background picture, the main UI keeps the one it has and InGameBG is left alone.
  if (!pictures.background) return;
  MainUI::Instance()->RenderCameraBG->SetSprite(pictures.background);
  MetaIngameDataBridge::Instance().InGameBG = {};
}

void HomeScreen::ShowHomeUIElements(bool value) {
  panelToHide->SetAlpha(value ? 1 : 0);
  // Alpha only hides the panel, so pointer blocking is switched along with it to keep an invisible
  // panel from catching taps. The play button is switched separately, through its text's parent.
  panelToHide->blocksPointer = value;
  playButtonText->GetNode().Parent()->SetActive(value);
}

void HomeScreen::SetUIElementsActive(bool active) {
  for (Node* element : uiElements) element->SetActive(active);
}

// The fades change alpha alone, so a faded panel stays active and its pointer handling is
// untouched.
void HomeScreen::FadeoutCanvas(float time) { Fade(*defaultPanel, 1, 0, time); }

void HomeScreen::FadeinCanvas(float time) { Fade(*defaultPanel, 0, 1, time); }

}  // namespace Quindle
