/*
 * Plays sounds through SDL_mixer: a main clip in an .ogg file as the single music stream,
 * everything else as decoded chunks kept per file and pitch. m_channels records what was last
 * started on each channel, so that Stop and SetVolume can find the voices of a source. Pausing
 * closes the device: Close notes volumes, loops and the music position, and Reopen starts them
 * again from those notes. While m_closed is set, Play and SetVolume return at once.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "platform/base/log.h"

namespace Quindle {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int NORMAL_PITCH = 100;

using StereoFrame = std::array<Sint16, 2>;

// SDL_mixer's full volume is 128, so 0.5 gives 64.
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
  // Looked up at run time, so a machine without the library simply skips this.
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

// Without a runtime folder of the user's login (XDG_RUNTIME_DIR), the sound server's client makes one in the temporary
// folder and links it from the user's configuration folder, and both outlive the game. Unless a server already runs
// from such a link, the client is given a folder of the game's own instead, which goes with the mixer.
struct Mixer::RuntimeFolder {
  static std::unique_ptr<RuntimeFolder> ForSoundServer() {
    namespace fs = std::filesystem;
    if (IsSet("XDG_RUNTIME_DIR") || IsSet("PULSE_RUNTIME_PATH") || !IsSet("HOME")) return nullptr;
    const fs::path configuration =
        IsSet("XDG_CONFIG_HOME") ? fs::path(std::getenv("XDG_CONFIG_HOME")) : fs::path(std::getenv("HOME")) / ".config";
    std::error_code error;
    // If the folder does not exist, the error code is set and the loop has no entries, where the
    // form without it would throw.
    for (const auto& entry : fs::directory_iterator(configuration / "pulse", error)) {
      if (entry.path().filename().string().ends_with("-runtime")) return nullptr;
    }
    std::string path = fs::temp_directory_path(error) / "quindle-sound-XXXXXX";
    // Replaces the X's in the string itself with a unique ending, so path then names the folder
    // that was made.
    if (error || !mkdtemp(path.data())) return nullptr;
    setenv("PULSE_RUNTIME_PATH", path.c_str(), 1);
    return std::make_unique<RuntimeFolder>(std::move(path));
  }

  explicit RuntimeFolder(std::string path) : path(std::move(path)) {}
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;
  // The variable stays: other threads may be reading the environment as the game ends.
  ~RuntimeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::string path;
};

namespace {

bool OpenDevice(int channels) {
  // Samples are 16-bit stereo to match StereoFrame, as Load reads chunk buffers in that form. The
  // final 0 allows no other format, so chunks decoded earlier also fit after a Reopen.
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(channels);
  return true;
}

}  // namespace

// The chunk of a resampled sound only points into resampled. Being declared second, it is
// destroyed first, before the buffer goes.
struct Mixer::Samples {
  std::vector<StereoFrame> resampled;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

// Close fills in resumes and position, for Reopen to use.
struct Mixer::Stream {
  Voice voice;
  bool loop = false;
  bool resumes = false;
  double position = 0;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::shared_ptr<Mixer> Mixer::Open() {
  HushAlsa();
  // Comes before SDL starts audio, so that the sound server's client finds the variable. If
  // opening fails below, the folder is removed on return.
  std::unique_ptr<RuntimeFolder> runtime = RuntimeFolder::ForSoundServer();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (!OpenDevice(CHANNELS)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto mixer = std::make_shared<Mixer>();
  // As a member it outlives the destructor's body, so the folder is removed only after the audio
  // has been shut down.
  mixer->m_runtimeFolder = std::move(runtime);
  return mixer;
}

Mixer::Mixer() = default;

Mixer::~Mixer() {
  if (!m_closed) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  // Music and chunks are freed here, not left to the members' own destruction, because that would
  // come after SDL_mixer has shut down.
  m_stream.reset();
  m_samples.clear();
  if (!m_closed) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Nothing starts while the game is in the background.
void Mixer::Play(const Voice& voice, const std::string& file, float volume, float pitch, bool loop) {
  if (m_closed) return;
  if (voice.isMain && file.ends_with(".ogg")) {
    Mix_VolumeMusic(MixVolume(volume));
    PlayStream(voice, file, loop);
    return;
  }
  // The clamp keeps the step in Resample above zero, without which its loop would never end.
  // Rounding to whole percents lets close pitches share samples: 1.004 and 1 both give 100.
  Mix_Chunk* chunk = Load(file, static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.f) * NORMAL_PITCH)));
  // Gives -1 when every channel is busy, and the new sound is then dropped.
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return;
  // Overwrites the record of whatever finished here before, so a later Stop by that older source
  // cannot halt this sound.
  m_channels[channel] = {voice, chunk, loop};
  Mix_Volume(channel, MixVolume(volume * voice.volumeScale));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Mixer::Stop(const void* source, bool mainOnly) {
  // The stream always holds a main voice, so mainOnly makes no difference to it.
  if (m_stream && m_stream->voice.source == source) StopStream();
  for (int channel = 0; channel < CHANNELS; ++channel) {
    const Voice& voice = m_channels[channel].voice;
    if (voice.source != source || (mainOnly && !voice.isMain)) continue;
    // With the device closed, clearing the record is enough: Reopen then has nothing to start on
    // this channel.
    if (!m_closed) Mix_HaltChannel(channel);
    m_channels[channel] = {};
  }
}

void Mixer::SetVolume(const void* source, float volume) {
  if (m_closed) return;
  if (m_stream && m_stream->voice.source == source) Mix_VolumeMusic(MixVolume(volume));
  for (int channel = 0; channel < CHANNELS; ++channel) {
    const Voice& voice = m_channels[channel].voice;
    // The one-shot's own scale is applied again: volume 0.8 at scale 0.5 gives 0.4, or 51 of 128.
    if (voice.source == source) Mix_Volume(channel, MixVolume(volume * voice.volumeScale));
  }
}

void Mixer::SetPaused(bool paused) {
  // Already in the wanted state. After a failed Reopen m_closed is still true, so the next
  // SetPaused(false) tries again.
  if (paused == m_closed) return;
  if (paused) {
    Close();
  } else {
    Reopen();
  }
}

void Mixer::Close() {
  for (int channel = 0; channel < CHANNELS; ++channel) {
    Playing& playing = m_channels[channel];
    // Only loops that are still sounding are kept; one-shots end here.
    if (!playing.loop || !Mix_Playing(channel)) playing = {};
  }
  if (m_stream) {
    m_stream->resumes = Mix_PlayingMusic();
    // Has to be read before the music is halted below.
    m_stream->position = Mix_GetMusicPosition(m_stream->music.get());
  }
  // An argument of -1 asks for the volume without changing it.
  m_musicVolume = Mix_VolumeMusic(-1);
  for (int channel = 0; channel < CHANNELS; ++channel) m_volumes[channel] = Mix_Volume(channel, -1);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  m_closed = true;
}

// A device that has gone meanwhile leaves the game silent, until it is next restored.
void Mixer::Reopen() {
  if (!OpenDevice(CHANNELS)) return Log::Info("The audio device has gone: the game is silent");
  m_closed = false;
  for (int channel = 0; channel < CHANNELS; ++channel) {
    const Playing& playing = m_channels[channel];
    if (!playing.chunk) continue;
    Mix_Volume(channel, m_volumes[channel]);
    // Close left nothing but loops, so each remaining chunk repeats endlessly, starting from its
    // beginning.
    Mix_PlayChannel(channel, playing.chunk, -1);
  }
  Mix_VolumeMusic(m_musicVolume);
  // SDL_mixer reports the position as -1 where it cannot tell, and the music then starts over.
  if (m_stream && m_stream->resumes && Mix_PlayMusic(m_stream->music.get(), m_stream->loop ? -1 : 1) == 0 &&
      m_stream->position > 0) {
    Mix_SetMusicPosition(m_stream->position);
  }
}

Mix_Chunk* Mixer::Load(const std::string& file, int pitchPercent) {
  // This reference is held across the recursive call, which can add an entry, so m_samples must be
  // a container whose elements stay in place.
  auto& samples = m_samples[{file, pitchPercent}];
  if (samples) return samples->chunk.get();
  // Stored before loading, so a file that cannot be read is tried and logged once, and later calls
  // return null from here.
  samples = std::make_unique<Samples>();
  if (pitchPercent == NORMAL_PITCH) {
    samples->chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!samples->chunk) Log::Error("Cannot read the sound {}: {}", file, Mix_GetError());
  } else if (const Mix_Chunk* normal = Load(file, NORMAL_PITCH)) {
    // At 150 percent the step is 1.5. The recursion ends after one level, as the normal pitch is
    // read from the file.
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
  m_stream->loop = loop;
  m_stream->music.reset(Mix_LoadMUS(file.c_str()));
  // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, where once is 0.
  if (!m_stream->music || Mix_PlayMusic(m_stream->music.get(), loop ? -1 : 1) != 0) {
    Log::Error("Cannot play the music {}: {}", file, Mix_GetError());
  }
}

void Mixer::StopStream() {
  if (!m_closed) Mix_HaltMusic();
  m_stream.reset();
}

}  // namespace Quindle
