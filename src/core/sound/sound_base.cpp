/*
 * Plays effects through two sources of one player: overlapping one-shots on the first, a single
 * loop on the second. The static playback calls look up the player and do nothing while there is
 * none. Requests by target, square or combo pick a clip and go through PlayOneShot to PlayClip,
 * which applies the limit on repeats and the clip's own volume. The overall volume is per-launch
 * state, readable without a player.
 */
#include "core/sound/sound_base.h"

#include <algorithm>

#include "core/sound/sound_tables.h"
#include "core/transition/scene_names.h"
#include "platform/base/launch.h"
#include "platform/data/prefs.h"
#include "platform/scene/scenes.h"

namespace Quindle {

namespace {

struct SharedState {
  float volume = 1;
  bool bLoadingStarted = false;
};

float StoredVolume() {
  if (!Prefs::HasKey("Sound")) Prefs::SetFloat("Sound", 1);
  return Prefs::GetFloat("Sound", 1);
}

}  // namespace

void SoundBase::Init() {
  if (std::exchange(PerLaunch<SharedState>().bLoadingStarted, true)) return;
  Scenes::Register(SceneNames::SOUND, [] { Node::Create("SoundBase").Add<SoundBase>(); });
  Scenes::Load(SceneNames::SOUND, LoadMode::Additive);
}

const SoundClips& SoundBase::Clips() { return PerLaunch<SoundClips>(); }

void SoundBase::OnCreate() {
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  aSrcLooping.SetLoop(true);
  // In these three maps emplace keeps the first row of a key, so a later duplicate has no effect.
  for (const auto& row : TargetCollectSounds()) mapTypeToTargetSnd.emplace(row.targetType, row.clip);
  for (const auto& row : SqDestroySounds()) mapTypeToSquareSnd.emplace(row.sqType, row.clips);
  for (const auto& row : ClipVols()) clipToClipVol.emplace(row.clip.Name(), row.vol);
  // The stored preference replaces whatever volume was set earlier in the launch.
  SetVolume(StoredVolume());
}

float SoundBase::Volume() { return PerLaunch<SharedState>().volume; }

void SoundBase::SetVolume(float volume) {
  PerLaunch<SharedState>().volume = volume;
  if (const auto player = Instance()) {
    player->aSrc.SetVolume(volume);
    player->aSrcLooping.SetVolume(volume);
  }
}

void SoundBase::PlayOneShot(const AudioClip& clip, int maxConcurrent, float delay) {
  const auto player = Instance();
  if (!player || !clip) return;
  if (delay > 0) {
    // A delayed request takes no slot while it waits: PlayAfter calls PlayClip, and so checks the
    // limit, only when the delay is over.
    player->StartRoutine(player->PlayAfter(clip, maxConcurrent, delay));
  } else {
    player->PlayClip(clip, maxConcurrent);
  }
}

void SoundBase::PlayClick() {
  if (Instance()) PlayOneShot(Clips().click);
}

void SoundBase::PlayLoop(const AudioClip& clip, float duration) {
  const auto player = Instance();
  if (!player || !clip) return;
  PlayLoopContinuous(clip);
  // The timer has to start after PlayLoopContinuous, which stops the one held in m_loopEnd.
  player->m_loopEnd = player->StartRoutine(player->StopLoopAfter(duration));
}

void SoundBase::PlayLoopContinuous(const AudioClip& clip) {
  const auto player = Instance();
  if (!player || !clip) return;
  // Without this, the timer of an earlier PlayLoop would cut the new loop short.
  player->m_loopEnd.Stop();
  player->aSrcLooping.SetClip(clip);
  player->aSrcLooping.Play();
}

void SoundBase::StopLoopContinuous() {
  // A timer may stay pending here; starting another loop stops it first.
  if (const auto player = Instance()) player->aSrcLooping.Stop();
}

void SoundBase::PlayTargetCollectSnd(TargetType type) {
  const auto player = Instance();
  if (!player) return;
  const auto row = player->mapTypeToTargetSnd.find(type);
  if (row != player->mapTypeToTargetSnd.end()) PlayOneShot(row->second, 1);
}

void SoundBase::PlaySquareDestroySnd(SquareTypes type, int layerIndx) {
  const auto player = Instance();
  if (!player) return;
  const auto row = player->mapTypeToSquareSnd.find(type);
  // A layer beyond the row's clips is silent: with the five clips of WIREBLOCK, 0 to 4 sound and 5
  // does not.
  if (row == player->mapTypeToSquareSnd.end() || layerIndx < 0 || layerIndx >= std::ssize(row->second)) return;
  PlayOneShot(row->second[layerIndx], 1);
}

void SoundBase::PlayComboSound(int combo) {
  if (!Instance()) return;
  const auto& sounds = Clips().comboSnds;
  // A negative combo counts as 0, and a deep one wraps: with eight clips, combo 7 plays the last
  // and combo 8 the first again.
  if (!sounds.empty()) PlayOneShot(sounds[std::max(combo, 0) % sounds.size()], 1);
}

void SoundBase::PlayPreLevelBoosterSelectSound() { PlayOneShot(Clips().preLevelBoosterSelectSnd, 1); }

void SoundBase::Mute() { aSrc.SetVolume(0); }

void SoundBase::UnMute() { aSrc.SetVolume(StoredVolume()); }

void SoundBase::PlayClip(const AudioClip& clip, int maxConcurrent) {
  // Every button of the kit clicks by itself, and many handlers click as well: one tap is one click.
  if (clip == Clips().click && std::exchange(m_lastClickFrame, Time::FrameCount()) == Time::FrameCount()) return;
  if (maxConcurrent > 0) {
    // A clip's count begins at 0. With a limit of 1, a second start inside the window finds 1 and
    // is dropped. Starts without a limit are not counted.
    int& recentStarts = currentlyPlaying[clip.Name()];
    if (recentStarts >= maxConcurrent) return;
    ++recentStarts;
    StartRoutine(ForgetStart(clip.Name()));
  }
  aSrc.PlayOneShot(clip, GetClipVol(clip));
}

float SoundBase::GetClipVol(const AudioClip& clip) const {
  const auto row = clipToClipVol.find(clip.Name());
  // A clip without a row plays at full volume.
  return row == clipToClipVol.end() ? 1 : row->second;
}

Routine SoundBase::PlayAfter(AudioClip clip, int maxConcurrent, float delay) {
  co_await Seconds{delay};
  PlayClip(clip, maxConcurrent);
}

// On real time, or a popup over a paused level could play each limited sound only once.
Routine SoundBase::ForgetStart(std::string clipName) {
  co_await RealSeconds{concurrentPlayDelay};
  // Each counted start has its own routine, so this takes back exactly one.
  --currentlyPlaying[clipName];
}

Routine SoundBase::StopLoopAfter(float duration) {
  co_await Seconds{duration};
  aSrcLooping.Stop();
}

}  // namespace Quindle
