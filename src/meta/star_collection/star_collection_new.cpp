/*
 * Replays progress that is already saved. InitData works back to how the chests and coins stood
 * before the level, shows that on the home screen and triggers the clip for the star count. The
 * clip's events then add one star or level at a time to bring the display back up to the saved
 * state. When the reward show has finished collecting, it triggers the exit, whose event restores
 * the home screen and closes the popup.
 */
#include "meta/star_collection/star_collection_new.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/sound/music_base.h"
#include "core/sound/sound_base.h"
#include "economy/top_bar/top_hud_manager.h"
#include "meta/home/home_screen.h"
#include "meta/shell/main_ui.h"
#include "platform/animation/animator.h"

namespace Quindle {
namespace {

constexpr const char* STAR_TRIGGERS[] = {"StarsOne", "StarsTwo", "StarsThree"};

}  // namespace

ChestProgress ChestProgress::Before(int earned, int saved, int stacked, int goal) {
  if (saved >= earned) return {saved - earned, stacked, goal};
  // Fewer saved than earned means that a chest was filled on the way. With a goal of 10, 3 earned,
  // 1 saved and 2 stacked, this gives a count of 8 with 1 stacked; three calls of Add then go to
  // 9, to 0 with 2 stacked, and to 1.
  return {std::max(goal + saved - earned, 0), stacked - 1, goal};
}

void ChestProgress::Add() {
  if (++count < goal) return;
  count = 0;
  ++stacked;
}

void StarCollectionNew::InitData() {
  const MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  const UserData& player = LocalDataManager::Instance().UserData();
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  homeScreenRef = HomeScreen::Instance();
  // With no clip for the count, the show would never end.
  starEarned = std::clamp(additionalData.GetOr(0, handOver.starsEarned), 1, 3);
  const int coinsEarned = std::max(handOver.levelRewardCoins, 0);
  show->SetItems(ItemsOf({.CoinReward = coinsEarned}));
  // The saved coins already hold the reward, so the counter starts without it: 500 saved with 40
  // earned shows 460.
  TopHudManager::Instance()->UpdateGems(std::max(player.CoinsCount() - coinsEarned, 0));

  m_starBox =
      ChestProgress::Before(starEarned, player.StarsCollected(), player.StackedStarBoxes(), rewards->StarBoxStarCount);
  m_levelChest =
      ChestProgress::Before(1, player.LevelsCompleted(), player.StackedLevelChest(), rewards->LevelChestLevelCount);
  UpdateStarBox();
  UpdateLevelChest();

  MainUI::Instance()->IntermediateLayer().SetActive(true);
  homeScreenRef->ShowHomeUIElements(false);
  // Comes after the items and both chests are set, since the clip's events use them. The clamp to
  // 1 to 3 keeps the index inside the array.
  baseObject->Get<Animator>()->SetTrigger(STAR_TRIGGERS[starEarned - 1]);
  SoundBase::PlayOneShot(SoundBase::Clips().LevelRewardBg);
}

void StarCollectionNew::UpdateStarBox() {
  homeScreenRef->StarGiftBoxPanel().ShowProgress(m_starBox.count, m_starBox.goal);
  homeScreenRef->StarGiftBoxPanel().ShowWaiting(m_starBox.stacked);
}

void StarCollectionNew::UpdateLevelChest() {
  homeScreenRef->LevelChestPanel().ShowProgress(m_levelChest.count, m_levelChest.goal);
  homeScreenRef->LevelChestPanel().ShowWaiting(m_levelChest.stacked);
}

void StarCollectionNew::UpdateDisplayStars() {
  m_starBox.Add();
  UpdateStarBox();
}

void StarCollectionNew::UpdateDisplayLevel() {
  m_levelChest.Add();
  UpdateLevelChest();
}

void StarCollectionNew::StarCollected(int starNum) {
  SoundBase::PlayOneShot(SoundBase::Clips().starBoxCollect.at(starNum - 1));
  UpdateDisplayStars();
  homeScreenRef->StarBoxStarCollected();
  // Add leaves 0 only when the goal was reached, so this star filled the box.
  if (m_starBox.count == 0) GiftBoxShakeOpen();
}

void StarCollectionNew::LevelCollected() {
  UpdateDisplayLevel();
  homeScreenRef->LevelChestLevelCollected();
  m_levelChest.count == 0 ? GiftBoxShakeOpen() : GiftBoxShakeSFX();
}

void StarCollectionNew::GiftBoxShakeSFX() { SoundBase::PlayOneShot(SoundBase::Clips().giftBoxShake); }

void StarCollectionNew::GiftBoxShakeOpen() { SoundBase::PlayOneShot(SoundBase::Clips().giftBoxOpen); }

void StarCollectionNew::InitCoinsAndItemsCollection() {
  show->Collect([this] { baseObject->Get<Animator>()->SetTrigger("Exit"); });
}

void StarCollectionNew::OnExitComplete() {
  MainUI::Instance()->IntermediateLayer().SetActive(false);
  homeScreenRef->ShowHomeUIElements(true);
  ClosePopup(false);
  if (MusicBase* music = MusicBase::Instance()) music->Play(music->ExternalBg);
}

}  // namespace Quindle
