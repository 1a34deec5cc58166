// The component on the board's node that slides the board in and shakes it. The intro moves that node, and the shakes
// its parent, so the two never fight.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary/items_types.h"
#include "platform/animation/clip_player.h"
#include "platform/base/event.h"
#include "platform/scene/singleton.h"

namespace Quindle {

struct GameFieldShake {
  // A powerup kind's name, or two of them joined by "-".
  std::string key;
  Clip clip;
};

class GameFieldAnim : public Singleton<GameFieldAnim> {
 public:
  GameFieldAnim();
  void OnCreate() override;

  // Slides the board in from the right, to rest at `pos`.
  void AnimateField(Vec2 pos);
  bool IsGameFieldAnimationFinished() const;

  // A kind or a pair without a clip shakes nothing.
  void ShakeGrid(ItemsTypes itmT);
  void ShakeGrid(ItemsTypes itmT1, ItemsTypes itmT2);
  void ShakeGrid(std::string_view key1, std::string_view key2);

  Event<> introEnded;
  float fieldAnimEventTime_End = 1;
  float fieldAnimEventTime_Swish = 0.25f;
  std::vector<GameFieldShake> animGridShake;

 private:
  void EndAnimGamField() { introEnded.Raise(); }
  void SwishSound();
  bool PlayShake(std::string_view key);

  std::map<std::string, Clip, std::less<>> mapKeyAnim;
  Ref<ClipPlayer> animGrid;
  Ref<ClipPlayer> m_intro;
};

}  // namespace Quindle
