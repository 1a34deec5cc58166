// The player of the background music, kept alive from the load of its scene on.
#pragma once

#include <functional>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class MusicBase : public Singleton<MusicBase> {
 public:
  // Loads the scene "MusicBase", once a launch, and calls back when the player has started. Later calls are ignored,
  // with their callbacks.
  static void Init(std::function<void()> callback);

  // Fades the playing track out and this one in, a game second each. Ignored while another switch is under way.
  void Play(const AudioClip& clip);
  // Cuts to the level track, from its beginning.
  void RestartLevelMusic();

  float MusicVolume() const { return musicVolume; }
  // Also stores the preference "Music".
  void SetMusicVolume(float volume);
  float MaxVolume() const { return maxVolume; }
  void Mute();
  void UnMute();

  void OnCreate() override;
  void OnStart() override;

  float maxVolume = 0.8f;
  // The first is the level track.
  std::vector<AudioClip> music;
  // The track of the start-up and the meta screens.
  AudioClip ExternalBg;
  AudioSource audioSource;

 private:
  Routine SwitchTo(AudioClip clip);
  void Cut(const AudioClip& clip);
  void SetFade(float fade);

  float musicVolume = 0;
  RoutineHandle isInTransition;
  // The share of the music volume that is heard.
  float m_fade = 1;
  bool m_muted = false;
};

}  // namespace Quindle
