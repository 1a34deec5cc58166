// The pooled burst of a plain piece, in the piece's colour. It is drawn for a local scale of 0.5.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace Quindle {

class ClipPlayer;

class ItemExplB : public Component {
 public:
  static constexpr const char* CLIP_NAME = "ItemExplB";

  // Hides the effect and frees it.
  void Reset();
  // Resets itself when the clip has ended.
  void PlayEffect(int color);
  void ActivateSpriteRenderers(int color, bool activate);

  void OnCreate() override { Reset(); }

  std::vector<Ref<ClipPlayer>> itemAnims;  // by colour
  bool bInUse = false;

 private:
  Routine ResetDelayed(float delay);
};

}  // namespace Quindle
