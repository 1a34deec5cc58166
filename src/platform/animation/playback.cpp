#include "platform/animation/playback.h"

#include <algorithm>

#include "platform/base/log.h"

namespace Quindle {
namespace {

// Keeps rounding in the sum of frame steps from putting off an event by a frame.
constexpr float TIME_TOLERANCE = 1e-5f;

// Tracks set the same thing when they have the same path and the same kind of setter.
std::optional<float> ValueOfTwin(const Clip& clip, float time, const Clip::TrackData& track) {
  for (const auto& other : clip.Tracks()) {
    if (other.path == track.path && other.set.target_type() == track.set.target_type()) {
      return other.curve.Evaluate(time);
    }
  }
  return std::nullopt;
}

}  // namespace

void Playback::Start(Clip clip, Node& root, float fade) {
  m_fadeFrom.clear();
  if (fade > 0 && m_clip) {
    for (const auto& track : clip.Tracks()) m_fadeFrom.push_back(ValueOfTwin(*m_clip, m_time, track));
  }
  m_fade = std::min(fade, clip.Length());
  m_targets.assign(clip.Tracks().size(), nullptr);
  m_clip = std::move(clip);
  m_time = 0;
  m_nextEvent = 0;
  m_playing = true;
  ++m_run;
  Pose(root);
}

void Playback::Stop() {
  m_playing = false;
  ++m_run;
}

void Playback::Seek(Node& root, float time) {
  if (!m_clip) return;
  m_time = std::clamp(time, 0.f, m_clip->Length());
  const auto& events = m_clip->Events();
  m_nextEvent = std::ranges::lower_bound(events, m_time, {}, &Clip::EventData::time) - events.begin();
  m_fadeFrom.clear();
  Pose(root);
}

void Playback::Advance(Node& root, float seconds) {
  if (!m_playing) return;
  const float length = m_clip->Length();
  const bool loops = m_clip->Loops() && length > 0;
  const unsigned run = m_run;
  m_time = std::max(m_time + seconds, 0.f);

  while (loops && m_time >= length) {
    if (!FireEventsUpTo(root, length)) return;
    m_time -= length;
    m_nextEvent = 0;
    m_fadeFrom.clear();
  }
  const bool ended = !loops && m_time + TIME_TOLERANCE >= length;
  if (ended) m_time = length;
  Pose(root);
  if (run == m_run && FireEventsUpTo(root, m_time + TIME_TOLERANCE) && ended) m_playing = false;
}

void Playback::Pose(Node& root) {
  // A setter can run hooks, and those can start another clip here.
  const Clip clip = *m_clip;
  const unsigned run = m_run;
  const auto& tracks = clip.Tracks();
  for (std::size_t i = 0; i < tracks.size() && run == m_run; ++i) {
    if (!m_targets[i]) m_targets[i] = root.Find(tracks[i].path);
    if (!m_targets[i]) continue;
    float value = tracks[i].curve.Evaluate(m_time);
    if (m_time < m_fade && i < m_fadeFrom.size() && m_fadeFrom[i]) value = Lerp(*m_fadeFrom[i], value, m_time / m_fade);
    tracks[i].set(*m_targets[i], value);
  }
}

// False when an event has stopped or replaced this run.
bool Playback::FireEventsUpTo(Node& root, float time) {
  const Clip clip = *m_clip;
  const unsigned run = m_run;
  const auto& events = clip.Events();
  while (run == m_run && m_nextEvent < events.size() && events[m_nextEvent].time <= time) {
    const auto& event = events[m_nextEvent++];
    try {
      event.fire(root);
    } catch (...) {
      Log::CurrentException(fmt::format("Event of clip \"{}\" on {}", clip.Name(), root.Path()));
    }
  }
  return run == m_run;
}

}  // namespace Quindle
