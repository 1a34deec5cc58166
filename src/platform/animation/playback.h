// One run through a clip on a subtree: what ClipPlayer and Animator share.
#pragma once

#include <optional>
#include <vector>

#include "platform/animation/clip.h"

namespace Quindle {

class Playback {
 public:
  // Poses the first instant. Over `fade` seconds, tracks that the previous clip had too blend in from its last pose.
  void Start(Clip clip, Node& root, float fade = 0);
  void Stop();
  // Poses, then fires the events passed. An event may stop or restart this playback; no more of the old run fire.
  void Advance(Node& root, float seconds);
  // Jumps without firing the events before that time.
  void Seek(Node& root, float time);

  bool Playing() const { return m_playing; }
  float Time() const { return m_time; }
  // The clip last started, also once it has ended.
  const std::optional<Clip>& Current() const { return m_clip; }

 private:
  void Pose(Node& root);
  bool FireEventsUpTo(Node& root, float time);

  std::optional<Clip> m_clip;
  std::vector<Ref<Node>> m_targets;
  std::vector<std::optional<float>> m_fadeFrom;
  float m_fade = 0;
  float m_time = 0;
  std::size_t m_nextEvent = 0;
  unsigned m_run = 0;
  bool m_playing = false;
};

}  // namespace Quindle
