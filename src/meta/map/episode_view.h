// An episode's thumbnail in a frame, as the map and the unlock popup show it.
#pragma once

#include "platform/kit/kit.h"

namespace Quindle {

struct EpisodeView {
  Ref<Image> background;
  Ref<Image> characters;
  // A shade with the child "Padlock", over both.
  Ref<Node> lock;
};

// Thumbnails are 16 wide to 9 high.
EpisodeView AddEpisodeView(Node& parent, Vec2 at, float width);

}  // namespace Quindle
