// The player of sound effects, kept alive from the load of its scene on. Until then every request is ignored.
//
//   SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
#pragma once

#include <map>
#include <string>

#include "core/sound/sound_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/singleton.h"

namespace Quindle {

enum class SquareTypes;
enum class TargetType;

class SoundBase : public Singleton<SoundBase> {
 public:
  // Loads the scene "SoundBase", once a launch.
  static void Init();
  // Good whether or not the player exists.
  static const SoundClips& Clips();

  static float Volume();
  // Storing the preference "Sound" is up to the caller.
  static void SetVolume(float volume);

  // With `maxConcurrent` above 0, at most that many starts of one clip fall within any tenth of a second.
  static void PlayOneShot(const AudioClip& clip, int maxConcurrent = 0, float delay = 0);
  static void PlayClick();
  static void PlayLoop(const AudioClip& clip, float duration);
  static void PlayLoopContinuous(const AudioClip& clip);
  static void StopLoopContinuous();

  static void PlayTargetCollectSnd(TargetType type);
  static void PlaySquareDestroySnd(SquareTypes type, int layerIndx);
  static void PlayComboSound(int combo);
  static void PlayPreLevelBoosterSelectSound();

  void Mute();
  void UnMute();
  void PlayClip(const AudioClip& clip, int maxConcurrent = 0);
  float GetClipVol(const AudioClip& clip) const;

  void OnCreate() override;

  // The window, in seconds, within which `maxConcurrent` counts the starts of one clip.
  float concurrentPlayDelay = 0.1f;

 private:
  Routine PlayAfter(AudioClip clip, int maxConcurrent, float delay);
  Routine ForgetStart(std::string clipName);
  Routine StopLoopAfter(float duration);

  AudioSource aSrc;
  AudioSource aSrcLooping;
  RoutineHandle m_loopEnd;
  std::map<std::string, float> clipToClipVol;
  std::map<TargetType, AudioClip> mapTypeToTargetSnd;
  std::map<SquareTypes, std::vector<AudioClip>> mapTypeToSquareSnd;
  std::map<std::string, int> currentlyPlaying;
  std::int64_t m_lastClickFrame = -1;
};

}  // namespace Quindle

using Quindle::SoundBase;
