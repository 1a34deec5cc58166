// The launch's sound output. It is silent until Open() finds a device, so tests and the driver decode nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quindle {

class Mixer;

class Audio {
 public:
  static Audio& Instance();
  Audio();

  // A machine without an audio device stays silent; that is no error.
  void Open();
  // Holds every sound where it is, while the game is in the background.
  void SetPaused(bool paused);

  // How often a clip has been started in this launch, heard or not.
  int TimesPlayed(std::string_view name) const;

 private:
  friend class AudioClip;
  friend class AudioSource;

  struct Entry {
    std::string file;
    float seconds = 0;
    int timesPlayed = 0;
  };

  std::unordered_map<std::string, Entry> m_clips;
  std::shared_ptr<Mixer> m_mixer;
};

}  // namespace Quindle
