// Plays one clip at a time on its node's subtree, on the node's clock. A clip that ends holds its last pose.
// Deactivating the node stops it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/playback.h"

namespace Quindle {

class ClipPlayer : public Animated {
 public:
  ClipPlayer() = default;
  // Plays the clip from its start at every activation.
  explicit ClipPlayer(Clip automatic);

  // Replaces a clip of the same name.
  ClipPlayer& AddClip(Clip clip);
  // Null when there is none; good until the next AddClip.
  const Clip* FindClip(std::string_view name) const;

  // Always from the start. An unknown name is logged as an error.
  void Play(std::string_view name) { CrossFade(name, 0); }
  void Play(Clip clip);
  void CrossFade(std::string_view name, float seconds);
  // Leaves the pose as it is and fires no more events.
  void Stop() { m_playback.Stop(); }
  void Seek(float time) { m_playback.Seek(GetNode(), time); }

  bool IsPlaying() const { return m_playback.Playing(); }
  bool IsPlaying(std::string_view name) const;
  float PlayTime() const { return m_playback.Time(); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void CopyLooksTo(Node& copy) const override;

 private:
  bool Advance(float seconds) override;

  std::vector<Clip> m_clips;
  std::optional<Clip> m_automatic;
  Playback m_playback;
};

}  // namespace Quindle
