// The open audio device, behind `AudioSource`. Owned by `Audio`; it exists only when there is a device. While it is
// paused the device is closed, so that its thread sleeps; looping sounds and the music start again where they were,
// and short sounds that were playing are not heard again.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Quindle {

class Mixer {
 public:
  struct Voice {
    const void* source = nullptr;
    bool isMain = false;
    float volumeScale = 1;
  };

  // Null when the machine has no audio device.
  static std::shared_ptr<Mixer> Open();
  Mixer();
  ~Mixer();

  // When every channel is busy the sound is dropped.
  void Play(const Voice& voice, const std::string& file, float volume, float pitch, bool loop);
  void Stop(const void* source, bool mainOnly);
  void SetVolume(const void* source, float volume);
  void SetPaused(bool paused);

 private:
  static constexpr int CHANNELS = 32;
  struct RuntimeFolder;
  struct Samples;
  struct Stream;
  // What a channel plays, to start a loop again after a pause.
  struct Playing {
    Voice voice;
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
  };

  Mix_Chunk* Load(const std::string& file, int pitchPercent);
  void PlayStream(const Voice& voice, const std::string& file, bool loop);
  void StopStream();
  void Close();
  void Reopen();

  // The sound server's client may need it again whenever the device is opened again.
  std::unique_ptr<RuntimeFolder> m_runtimeFolder;
  bool m_closed = false;
  std::array<Playing, CHANNELS> m_channels;
  // As they were when the device was closed.
  std::array<int, CHANNELS> m_volumes{};
  int m_musicVolume = 0;
  std::map<std::pair<std::string, int>, std::unique_ptr<Samples>> m_samples;
  // Music is decoded as it plays, one piece at a time.
  std::unique_ptr<Stream> m_stream;
};

}  // namespace Quindle
