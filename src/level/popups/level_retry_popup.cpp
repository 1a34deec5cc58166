#include "level/popups/level_retry_popup.h"

#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "level/flow/level_links.h"
#include "level/menus/animation_manager.h"

namespace Quindle {

void LevelRetryPopup::OnStart() {
  MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel = 0;
  ShowCurrentLevel();
  infiniteLivesPanel->SetActive(LevelLinks::InfiniteLivesRunning());
  normalLivesPanel->SetActive(!LevelLinks::InfiniteLivesRunning());
}

void LevelRetryPopup::OnPlay() {
  if (LocalDataManager::Instance().UserData().Lives().LivesCount() > 0 || LevelLinks::InfiniteLivesRunning()) {
    StartLevel();
    return;
  }
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
  OpenPopup(eGamePopups::LIVES_REFILL, {}, false, true);
}

void LevelRetryPopup::OnAbandoned() {
  AnimationManager::GotoMetaMainScreen();
  LevelLinks::UpdateQuestTarget();
  LevelLinks::PushScore();
}

PopupData LevelRetryPopup::PurchaseData(BoostType boost, Action bought) {
  return {boost, nullptr, Ref<BasePopup>(this), std::move(bought)};
}

}  // namespace Quindle
