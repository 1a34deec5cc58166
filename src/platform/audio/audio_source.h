// Plays clips: any number of overlapping one-shots, and one main clip that can loop. Hold it by value in the component
// that owns the sound; all that it plays stops with it. It behaves the same with no audio device, only silently.
#pragma once

#include "platform/audio/audio_clip.h"

#include <memory>

namespace Quindle {

class Mixer;

class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Heard at Volume() times `volumeScale`.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

  // Starts the main clip from its beginning.
  void Play();
  // Stops the main clip; one-shots ring out.
  void Stop();
  // Whether the main clip is playing.
  bool IsPlaying() const;

  const AudioClip& Clip() const { return m_clip; }
  // Stops the main clip that was playing.
  void SetClip(AudioClip clip);

  // From 0 to 1. A change also reaches what is already playing.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

  // Loop and pitch apply to what is started afterwards. Pitch 2 is an octave up and twice as fast.
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch) { m_pitch = pitch; }

 private:
  void Start(const AudioClip& clip, float volumeScale, bool isMain);

  std::weak_ptr<Mixer> m_mixer;
  AudioClip m_clip;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_loop = false;
  double m_playsUntil = 0;
};

}  // namespace Quindle
