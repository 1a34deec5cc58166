/*
 * Keeps the launch's table of clips, read from sounds.txt, and the mixer that plays them once a
 * device has been opened.
 */
#include "platform/audio/audio.h"

#include "platform/audio/mixer.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/device/content_folder.h"

namespace Quindle {

Audio& Audio::Instance() { return PerLaunch<Audio>(); }

Audio::Audio() {
  for (const auto& row : ReadContentTable("sounds.txt")) m_clips[row.at(0)] = {row.at(1), std::stof(row.at(2))};
}

void Audio::Open() {
  // A later call keeps the mixer it has, or tries again if there was none.
  if (!m_mixer) m_mixer = Mixer::Open();
  if (!m_mixer) Log::Info("No audio device: the game is silent");
}

void Audio::SetPaused(bool paused) {
  if (m_mixer) m_mixer->SetPaused(paused);
}

int Audio::TimesPlayed(std::string_view name) const {
  const auto found = m_clips.find(std::string(name));
  return found == m_clips.end() ? 0 : found->second.timesPlayed;
}

}  // namespace Quindle
