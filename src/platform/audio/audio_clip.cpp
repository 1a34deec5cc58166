/*
 * Looks sounds up by name in Audio's table and copies name and length into a small value, so an
 * unknown name yields the empty clip.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio.h"
#include "platform/base/log.h"

namespace Quindle {

AudioClip AudioClip::Named(std::string_view name) {
  AudioClip clip;
  if (Exists(name)) {
    clip.m_name = name;
    clip.m_length = Audio::Instance().m_clips.at(clip.m_name).seconds;
  } else {
    Log::Error("Missing sound \"{}\"", name);
  }
  return clip;
}

bool AudioClip::Exists(std::string_view name) { return Audio::Instance().m_clips.contains(std::string(name)); }

}  // namespace Quindle
