// A sound of the content build, by name: content/sound/**/<name>.abc or .sox. A small value; the default one is "no
// clip", and playing it does nothing. It stays valid for the whole launch.
#pragma once

#include <string>
#include <string_view>

namespace Quindle {

class AudioClip {
 public:
  AudioClip() = default;

  // Logs an error and gives no clip when there is no sound of that name. Nothing is decoded until it is played.
  static AudioClip Named(std::string_view name);
  static bool Exists(std::string_view name);

  const std::string& Name() const { return m_name; }
  // In seconds, at pitch 1.
  float Length() const { return m_length; }

  explicit operator bool() const { return !m_name.empty(); }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string m_name;
  float m_length = 0;
};

}  // namespace Quindle
