/*
 * Grants the winnings of a completed level, then shows them and leaves for the main screen.
 * InitRewards books everything first and starts ShowRewards, which makes the coin line and goes on
 * through Rewards to the star animation. From there the animator's clips call back into the popup,
 * and the player leaves by Collect, by a tap or by Back.
 */
#include "level/popups/level_reward_popup.h"

#include <algorithm>

#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "economy/quests/daily_quest_manager.h"
#include "level/level_manager.h"
#include "level/menus/animation_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/ui/text.h"
#include "social/clan_chest/clan_chest_event_manager.h"
#include "social/leaderboards/leaderboard_db_manager.h"
#include "social/tournament/star_tournament_manager.h"

namespace Quindle {

void LevelRewardPopup::InitRewards() {
  const LevelManager& level = *LevelManager::THIS();
  UserData& player = LocalDataManager::Instance().UserData();
  MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  // A win counts for at least one star, even if the score gives 0. There is also no Star0 clip for
  // the animation to play.
  starsCollected = std::max(1, level.score.Stars());

  // The level just won, which is always the player's current one: won levels are not played again.
  StarTournamentManager::Instance().UpdateTournamentStars(level.currentLevel, starsCollected);
  if (DailyQuestManager* quests = DailyQuestManager::Instance()) quests->UpdateQuestTarget();
  handOver.levelCompleted = true;
  handOver.starsEarned = starsCollected;
  player.AddLevelScore(level.score.Score());
  player.AddStars(starsCollected);
  player.AddLevel();
  // PushScore is given no score, so it comes after the win has been added to the player's data.
  LeaderboardDBManager::PushScore();
  ClanChestEventManager::Instance().AddLevelStars(starsCollected);
  coinsCollected = suppliesCollected = level.bonus.bonusCount;
  handOver.levelRewardCoins = coinsCollected;
  handOver.levelReward = rewardData;
  player.AddCoins(coinsCollected);
  // The level was entered with the tier already lowered, so the new one is worked out from the
  // recorded value: 1 before the level asks for 2 now.
  if (const auto rush = PowerRushEventManager::Running(); rush && !rush->EventStartedInBetweenLevel())
    rush->ChangeTier(handOver.PowerRushTierBeforeLevel + 1);

  title->SetText(Localized("strLevelTitle", level.currentLevel));
  scoreText->SetText(Format("{0:n0}", level.score.Score()));
  StartRoutine(ShowRewards());
}

Routine LevelRewardPopup::ShowRewards() {
  Node& place = objlayoutRef->Child(0).SetActive(true);
  // The place has only just been switched on; the layout needs the rest of the frame to position
  // it. Read earlier, its position could be wrong for the line.
  co_await EndOfFrame{};
  Node& line = Instantiate("CoinRewardLine", coinRewardLine, rewardParent.Get());
  line.GetInChildren<Text>()->SetText(Format("+{0}", coinsCollected));
  line.SetPosition(place.Position());
  Rewards();
}

void LevelRewardPopup::Rewards() {
  UserData& player = LocalDataManager::Instance().UserData();
  if (player.IsFtueRunning()) {
    player.UpdateFtueStageProgress(player.FtueStagesCompleted() + 1);
    // Asked again because the stage just added may have been the last; the starter pack is set up
    // only on the win that ends the Ftue.
    if (!player.IsFtueRunning()) player.InitStarterPack();
  }
  StartRewardAnim();
}

void LevelRewardPopup::StartRewardAnim() {
  SoundBase::PlayOneShot(SoundBase::Clips().LevelRewardBg);
  // The names must match the triggers made in AddClips: 2 stars fire Star2.
  GetNode().Get<Animator>()->SetTrigger(Format("Star{0}", starsCollected));
}

// With 2 stars, children 0 and 1 are shown and child 2 is hidden.
void LevelRewardPopup::HideRelevantStars() {
  for (int i = 0; i < starsPanel->ChildCount(); ++i) starsPanel->Child(i).SetActive(i < starsCollected);
}

// Stars are counted from 1, the sounds from 0.
void LevelRewardPopup::PlayStarSfx(int starNum) { SoundBase::PlayOneShot(SoundBase::Clips().star.at(starNum - 1)); }

void LevelRewardPopup::SkipFuncSetActive(bool active) {
  skipButton->SetActive(active);
  skipText->SetActive(active);
}

void LevelRewardPopup::OnSkipBtn() {
  // Collect sets the same flag, so whichever comes first decides how the screen is left and later
  // taps do nothing.
  if (std::exchange(m_leaving, true)) return;
  SkipFuncSetActive(false);
  GetNode().Get<Animator>()->SetTrigger("Exit");
}

void LevelRewardPopup::ExitComplete() { AnimationManager::GotoMetaMainScreen(); }

void LevelRewardPopup::OnCollectButton() {
  if (std::exchange(m_leaving, true)) return;
  SoundBase::PlayClick();
  AnimationManager::GotoMetaMainScreen();
}

void LevelRewardPopup::OnUpdate() {
  // Back does not ask whether the skip button is showing, so it can leave before the stars have
  // come.
  if (!Input::BackDown()) return;
  Input::ConsumeBack();
  OnSkipBtn();
}

void LevelRewardPopup::Rate(int rating) {
  SoundBase::PlayClick();
  MetaIngameDataBridge::Instance().levelRating = rating;
  // The chosen thumb stays at full strength and the other fades. A later tap replaces the rating.
  likeButton->SetAlpha(rating == 1 ? 1 : 0.35f);
  dislikeButton->SetAlpha(rating == 0 ? 1 : 0.35f);
}

}  // namespace Quindle
