/*
 * Runs the popup that follows a loss: it shows the booster choice and the fitting lives note, and
 * lets Play through only with a life or infinite lives. Closing without playing leads back to the
 * main screen.
 */
#include "level/popups/level_retry_popup.h"

#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "economy/lives/lives_manager.h"
#include "economy/quests/daily_quest_manager.h"
#include "level/menus/animation_manager.h"
#include "social/leaderboards/leaderboard_db_manager.h"

namespace Quindle {

namespace {

bool InfiniteLivesRunning() {
  const auto lives = LivesManager::Instance();
  return lives && lives->IsInfiniteActive();
}

}  // namespace

void LevelRetryPopup::OnStart() {
  // LevelRewardPopup raises the tier from this value, so a win after a retry asks for 0 + 1 = 1,
  // whatever was at stake before.
  MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel = 0;
  ShowCurrentLevel();
  infiniteLivesPanel->SetActive(InfiniteLivesRunning());
  normalLivesPanel->SetActive(!InfiniteLivesRunning());
}

void LevelRetryPopup::OnPlay() {
  if (LocalDataManager::Instance().UserData().Lives().LivesCount() > 0 || InfiniteLivesRunning()) {
    StartLevel();
    return;
  }
  // StartLevel has not been called, so Play can be pressed again after a refill.
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
  OpenPopup(eGamePopups::LIVES_REFILL, {}, false, true);
}

void LevelRetryPopup::OnAbandoned() {
  AnimationManager::GotoMetaMainScreen();
  if (DailyQuestManager* quests = DailyQuestManager::Instance()) quests->UpdateQuestTarget();
  LeaderboardDBManager::PushScore();
}

PopupData LevelRetryPopup::PurchaseData(BoostType boost, Action bought) {
  return {boost, nullptr, Ref<BasePopup>(this), std::move(bought)};
}

}  // namespace Quindle
