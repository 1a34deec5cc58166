// Quads for SDL's software renderer. Its triangles are slow and unfiltered, and overflow on large pictures, so
// whatever is a rectangle is drawn as a copy. For Renderer only.
#pragma once

#include <SDL.h>

#include <span>

#include "platform/render/draw_list.h"

namespace Quindle {

// False, drawing nothing, when the quad needs triangles. With no texture it is plain colour.
bool CopyQuad(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const DrawList::Vertex, 4> quad);

}  // namespace Quindle
