/*
 * Loads the music scene once per launch and plays one looping track, whose loudness is the music
 * volume times a fade share. Init parks its callback in per-launch state, and OnStart takes it out
 * again once the player runs. A switch of tracks is a routine that moves the fade frame by frame
 * around a cut.
 */
#include "core/sound/music_base.h"

#include <algorithm>

#include "core/transition/scene_names.h"
#include "platform/base/launch.h"
#include "platform/data/prefs.h"
#include "platform/scene/scenes.h"

namespace Quindle {

namespace {

struct LoadState {
  bool bLoadingStarted = false;
  std::function<void()> loadedCb;
};

void BuildMusicScene() {
  auto& player = Node::Create("MusicBase").Add<MusicBase>();
  player.music = {AudioClip::Named("music_level")};
  player.ExternalBg = AudioClip::Named("music_home");
}

}  // namespace

void MusicBase::Init(std::function<void()> callback) {
  auto& load = PerLaunch<LoadState>();
  if (std::exchange(load.bLoadingStarted, true)) return;
  load.loadedCb = std::move(callback);
  Scenes::Register(SceneNames::MUSIC, BuildMusicScene);
  Scenes::Load(SceneNames::MUSIC, LoadMode::Additive);
}

void MusicBase::OnCreate() {
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  // SetMusicVolume also writes the value back, so a first launch stores maxVolume.
  SetMusicVolume(Prefs::GetFloat("Music", maxVolume));
}

void MusicBase::OnStart() {
  if (const auto callback = std::exchange(PerLaunch<LoadState>().loadedCb, nullptr)) callback();
}

void MusicBase::Play(const AudioClip& clip) {
  if (!isInTransition) isInTransition = StartRoutine(SwitchTo(clip));
}

void MusicBase::RestartLevelMusic() {
  // The routine must end first, or it would go on moving the fade and could still cut to its own
  // clip.
  isInTransition.Stop();
  SetFade(1);
  Cut(music.at(0));
}

void MusicBase::SetMusicVolume(float volume) {
  musicVolume = volume;
  Prefs::SetFloat("Music", volume);
  UnMute();
}

void MusicBase::Mute() {
  m_muted = true;
  SetFade(m_fade);
}

void MusicBase::UnMute() {
  m_muted = false;
  SetFade(m_fade);
}

Routine MusicBase::SwitchTo(AudioClip clip) {
  while (audioSource.IsPlaying() && musicVolume > 0 && m_fade > 0) {
    co_await EndOfFrame{};
    SetFade(m_fade - Time::Delta());
  }
  SetFade(0);
  Cut(clip);
  // At volume 0 there is nothing to hear, so the fade jumps straight to 1 and a volume raised
  // later applies in full.
  while (musicVolume > 0 && m_fade < 1) {
    co_await EndOfFrame{};
    SetFade(m_fade + Time::Delta());
  }
  SetFade(1);
}

void MusicBase::Cut(const AudioClip& clip) {
  audioSource.SetLoop(true);
  audioSource.SetClip(clip);
  audioSource.Play();
}

void MusicBase::SetFade(float fade) {
  m_fade = std::clamp(fade, 0.f, 1.f);
  // Muting leaves m_fade alone: volume 0.8 at fade 0.5 gives 0.4, then 0 while muted, and UnMute
  // brings back 0.4.
  audioSource.SetVolume(m_muted ? 0 : musicVolume * m_fade);
}

}  // namespace Quindle
