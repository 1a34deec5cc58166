/*
 * Opens and closes the level's menus and banners, and holds the actions of their buttons.
 * OnFinished picks what follows a clip by the node's name, so renaming a node changes its
 * behaviour. A close goes from CloseMenu2, through the closing clip if there is one, to
 * FinishClosing, which hides the node; m_closing marks a close that is under way.
 */
#include "level/menus/animation_manager.h"

#include "core/player/meta_ingame_data_bridge.h"
#include "core/sound/music_base.h"
#include "core/sound/sound_base.h"
#include "core/transition/loading_screen.h"
#include "economy/ads/ads_manager.h"
#include "level/ads/free_booster_ad_panel.h"
#include "level/level_manager.h"
#include "level/menus/help_pages.h"
#include "platform/animation/clip_player.h"
#include "platform/data/prefs.h"
#include "platform/data/strings.h"
#include "platform/scene/templates.h"

namespace Quindle {

void AnimationManager::OnEnable() {
  if (const auto video = GetNode().Find("Image/Video")) video->SetActive(false);
  if (GetNode().Name() == "Help") FillHelp();
}

void AnimationManager::OnDisable() {
  if (const auto video = GetNode().Find("Image/Video")) video->SetActive(true);
}

void AnimationManager::FillHelp() {
  Node& root = *GetNode().FindDescendant("PrefabRoot");
  // The menu is filled each time it is enabled, so the page from the last showing has to go first.
  root.DestroyChildren();
  // A downloaded level may name a page that this build lacks.
  const std::string named = HELP_PAGES + LevelManager::THIS()->GetHelpPrefabName();
  Instantiate(Templates::Has(named) ? named : DEFAULT_HELP_PAGE, &root);
}

void AnimationManager::OnFinished() {
  LevelManager& level = *LevelManager::THIS();
  const std::string& name = GetNode().Name();
  if (name == "MenuPause" || name == "Help") {
    // The menu pauses the level only after its opening clip has played. A menu that is closing
    // must not pause it again, as Help has just resumed it.
    if (level.gameStatus() == GameState::Playing && !m_closing) level.SetGameStatus(GameState::Pause);
  } else if (name == "PrePlay") {
    CloseMenu2(false, false);
    level.SetGameStatus(GameState::WaitForPopup);
  } else if (Contains(name, "gratzWord") || name == "NoMoreMatches" || name == "CompleteLabel") {
    GetNode().SetActive(false);
  }
}

void AnimationManager::CloseMenu2(bool bPlaySwish, bool bPlayClick) {
  // A second press during the closing clip is ignored, so the sounds and the change of state come
  // once.
  if (m_closing) return;
  // The close waits in game time, and nothing else would set that going again.
  if (GetNode().Name() == "Help") LevelManager::THIS()->Resume();
  const auto player = GetNode().Get<ClipPlayer>();
  if (const Clip* clip = player ? player->FindClip(CLOSE_CLIP) : nullptr) {
    player->Play(CLOSE_CLIP);
    m_closing = StartRoutine(CloseMenuAfterAnim(bPlaySwish, bPlayClick, clip->Length()));
  } else {
    FinishClosing(bPlaySwish, bPlayClick);
  }
}

Routine AnimationManager::CloseMenuAfterAnim(bool bPlaySwish, bool bPlayClick, float time) {
  co_await Seconds{time};
  FinishClosing(bPlaySwish, bPlayClick);
}

void AnimationManager::FinishClosing(bool bPlaySwish, bool bPlayClick) {
  if (bPlayClick) PlaySoundButton();
  LevelManager& level = *LevelManager::THIS();
  // Help has resumed the level by now and stays in Playing; a menu that closes with the level
  // still paused moves it to WaitAfterClose.
  if (level.gameStatus() == GameState::Pause) level.SetGameStatus(GameState::WaitAfterClose);
  if (bPlaySwish) SwishSound();
  GetNode().SetActive(false);
}

void AnimationManager::PlaySoundButton() { SoundBase::PlayClick(); }

void AnimationManager::SwishSound() { SoundBase::PlayOneShot(SoundBase::Clips().swish[1]); }

void AnimationManager::SoundOff(Node& Off) {
  // Off is the mark shown while the sound is off, so it is read before it is flipped: if active,
  // the volume becomes 1 and the mark goes.
  SoundBase::SetVolume(Off.ActiveSelf() ? 1 : 0);
  Off.SetActive(!Off.ActiveSelf());
  Prefs::SetFloat("Sound", SoundBase::Volume());
  Prefs::Save();
}

void AnimationManager::MusicOff(Node& Off) {
  const auto music = MusicBase::Instance();
  // Without music the mark stays as it is too, so it does not show a change that never took place.
  if (!music) return;
  music->SetMusicVolume(Off.ActiveSelf() ? music->MaxVolume() : 0);
  Off.SetActive(!Off.ActiveSelf());
}

// Needs no level and no menu, so it also serves as the button's action when a level is refused.
// The ad, the music and the loading screen are each passed over if absent; the flag is set in any
// case, before the loading begins.
void AnimationManager::GotoMetaMainScreen() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(AdsManager::LevelEndInterstitial, 1);
  if (const auto music = MusicBase::Instance()) music->Play(music->ExternalBg);
  MetaIngameDataBridge::Instance().loadingMetaFromGame = true;
  if (const auto overlay = LoadingScreen::Instance()) overlay->LoadingAction(true, true);
}

void AnimationManager::BackToMap() {
  // GameOver does not touch the time scale, so a level left from Pause would keep it at 0.
  Time::SetScale(1);
  LevelManager::THIS()->SetGameStatus(GameState::GameOver);
  GotoMetaMainScreen();
}

void AnimationManager::GoOnFailed() {
  LevelManager& level = *LevelManager::THIS();
  // The limit has to grow before Playing is set: coming from PreFailed, that state checks a
  // resting board at once, and a Limit still at 0 would fail the level again.
  level.Limit += level.IsTimed() ? level.continues.extraSecsNewConfig : level.continues.extraMovesNewConfig;
  level.preBoosts.SetContinueBoosts();
  level.SetGameStatus(GameState::Playing);
  if (const auto adPanel = FreeBoosterAdPanel::Instance()) adPanel->DisableIfNoAdAvailibilty();
}

}  // namespace Quindle
