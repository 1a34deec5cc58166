#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/base/log.h"

namespace Quindle {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int NORMAL_PITCH = 100;

using StereoFrame = std::array<Sint16, 2>;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

std::vector<StereoFrame> Resample(std::span<const StereoFrame> frames, double step) {
  std::vector<StereoFrame> result;
  for (double position = 0; position + 1 < frames.size(); position += step) {
    const auto index = static_cast<std::size_t>(position);
    const auto between = [&](int side) {
      return static_cast<Sint16>(std::lerp(frames[index][side], frames[index + 1][side], position - index));
    };
    result.push_back({between(0), between(1)});
  }
  return result;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card ALSA prints a screenful of complaints, where silence is all that is called for.
void HushAlsa() {
  // Never unloaded: the handler would be forgotten.
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

}  // namespace

struct Mixer::Samples {
  std::vector<StereoFrame> resampled;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

struct Mixer::Stream {
  Voice voice;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::shared_ptr<Mixer> Mixer::Open() {
  HushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_shared<Mixer>();
}

Mixer::Mixer() { Mix_AllocateChannels(CHANNELS); }

Mixer::~Mixer() {
  Mix_HaltChannel(-1);
  StopStream();
  m_samples.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const Voice& voice, const std::string& file, float volume, float pitch, bool loop) {
  if (voice.isMain && file.ends_with(".ogg")) {
    Mix_VolumeMusic(MixVolume(volume));
    PlayStream(voice, file, loop);
    return;
  }
  Mix_Chunk* chunk = Load(file, static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.f) * NORMAL_PITCH)));
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return;
  m_voices[channel] = voice;
  Mix_Volume(channel, MixVolume(volume * voice.volumeScale));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Mixer::Stop(const void* source, bool mainOnly) {
  if (m_stream && m_stream->voice.source == source) StopStream();
  for (int channel = 0; channel < CHANNELS; ++channel) {
    if (m_voices[channel].source != source || (mainOnly && !m_voices[channel].isMain)) continue;
    Mix_HaltChannel(channel);
    m_voices[channel] = {};
  }
}

void Mixer::SetVolume(const void* source, float volume) {
  if (m_stream && m_stream->voice.source == source) Mix_VolumeMusic(MixVolume(volume));
  for (int channel = 0; channel < CHANNELS; ++channel) {
    if (m_voices[channel].source == source) Mix_Volume(channel, MixVolume(volume * m_voices[channel].volumeScale));
  }
}

void Mixer::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

Mix_Chunk* Mixer::Load(const std::string& file, int pitchPercent) {
  auto& samples = m_samples[{file, pitchPercent}];
  if (samples) return samples->chunk.get();
  samples = std::make_unique<Samples>();
  if (pitchPercent == NORMAL_PITCH) {
    samples->chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!samples->chunk) Log::Error("Cannot read the sound {}: {}", file, Mix_GetError());
  } else if (const Mix_Chunk* normal = Load(file, NORMAL_PITCH)) {
    samples->resampled = Resample({reinterpret_cast<StereoFrame*>(normal->abuf), normal->alen / sizeof(StereoFrame)},
                                  static_cast<double>(pitchPercent) / NORMAL_PITCH);
    samples->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->resampled.data()),
                                           samples->resampled.size() * sizeof(StereoFrame)));
  }
  return samples->chunk.get();
}

void Mixer::PlayStream(const Voice& voice, const std::string& file, bool loop) {
  StopStream();
  m_stream = std::make_unique<Stream>();
  m_stream->voice = voice;
  m_stream->music.reset(Mix_LoadMUS(file.c_str()));
  if (!m_stream->music || Mix_PlayMusic(m_stream->music.get(), loop ? -1 : 1) != 0) {
    Log::Error("Cannot play the music {}: {}", file, Mix_GetError());
  }
}

void Mixer::StopStream() {
  Mix_HaltMusic();
  m_stream.reset();
}

}  // namespace Quindle
