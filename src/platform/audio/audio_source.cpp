/*
 * Passes plays on to the shared mixer, with this object's address as the key by which its voices
 * are later stopped or changed in volume. Whether the main clip plays is told by the clock, not
 * the mixer, so the answer is the same without a device.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/base/frame_time.h"
#include "platform/device/content_folder.h"

namespace Quindle {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
  if (const auto mixer = m_mixer.lock()) mixer->Stop(this, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) { Start(clip, volumeScale, false); }

void AudioSource::Play() {
  Stop();
  if (!m_clip) return;
  Start(m_clip, 1, true);
  // A clip of 3 seconds at pitch 2 ends 1.5 seconds from now.
  m_playsUntil = m_loop ? std::numeric_limits<double>::max() : Time::RealNow() + m_clip.Length() / m_pitch;
}

void AudioSource::Stop() {
  m_playsUntil = 0;
  if (const auto mixer = m_mixer.lock()) mixer->Stop(this, true);
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < m_playsUntil; }

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.f, 1.f);
  if (const auto mixer = m_mixer.lock()) mixer->SetVolume(this, m_volume);
}

void AudioSource::Start(const AudioClip& clip, float volumeScale, bool isMain) {
  if (!clip) return;
  Audio& audio = Audio::Instance();
  Audio::Entry& entry = audio.m_clips.at(clip.Name());
  // Counted before the check for a mixer, so silent plays count too.
  ++entry.timesPlayed;
  if (!audio.m_mixer) return;
  m_mixer = audio.m_mixer;
  audio.m_mixer->Play({this, isMain, volumeScale}, ContentFile(entry.file), m_volume, m_pitch, isMain && m_loop);
}

}  // namespace Quindle
