// A cross-fade between two pictures of one renderer.
#pragma once

#include "platform/render/sprite_renderer.h"

namespace Quindle {

// The renderer takes the new sprite at once and fades in, while a copy with the old one fades out beside it.
void TweenSprite(SpriteRenderer& sprFrm, Sprite sprTo, float period);

}  // namespace Quindle
