/*
 * Keeps a list of clips by name and hands the chosen one to a single playback. Starting a clip
 * also wakes the component, whose Advance then moves the playback until it ends.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/base/log.h"

namespace Quindle {

// m_clips is declared before m_automatic and so initialized first; swapping the two members would
// copy a clip already moved from.
ClipPlayer::ClipPlayer(Clip automatic) : m_clips{automatic}, m_automatic(std::move(automatic)) {}

ClipPlayer& ClipPlayer::AddClip(Clip clip) {
  std::erase_if(m_clips, [&](const Clip& known) { return known.Name() == clip.Name(); });
  m_clips.push_back(std::move(clip));
  return *this;
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(m_clips, name, &Clip::Name);
  return found == m_clips.end() ? nullptr : &*found;
}

void ClipPlayer::Play(Clip clip) {
  m_playback.Start(std::move(clip), GetNode());
  WakeFromNow();
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  const Clip* clip = FindClip(name);
  if (!clip) return Log::Error("Missing clip \"{}\" on {}", name, GetNode().Path());
  m_playback.Start(*clip, GetNode(), seconds);
  WakeFromNow();
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return IsPlaying() && m_playback.Current()->Name() == name; }

void ClipPlayer::OnEnable() {
  // A clip already started, as CopyLooksTo does on a copy, is not restarted but just woken below.
  if (m_automatic && !IsPlaying()) Play(*m_automatic);
  if (IsPlaying()) Wake();
}

void ClipPlayer::CopyLooksTo(Node& copy) const {
  auto& player = copy.Add<ClipPlayer>();
  player.SetSpeed(Speed());
  for (const Clip& clip : m_clips) player.m_clips.push_back(clip.WithoutEvents());
  if (!IsPlaying()) return;
  player.Play(m_playback.Current()->WithoutEvents());
  // After Play, which begins at the start.
  player.Seek(PlayTime());
}

bool ClipPlayer::Advance(float seconds) {
  m_playback.Advance(GetNode(), seconds);
  return IsPlaying();
}

}  // namespace Quindle
