/*
 * Draws a quad as an SDL copy or fill where its shape allows, and otherwise returns false so that
 * Renderer falls back on triangles. The corners are reduced to two edge directions, which give the
 * shape test, the target rectangle, the angle and the flip.
 */
#include "platform/render/software_quad.h"

#include <cmath>

namespace Quindle {
namespace {

// Rounding the edges, and not the size, lets tiles meet without a seam.
SDL_Rect WholePixels(Vec2 corner, Vec2 opposite) {
  // Tiles from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21.
  const glm::ivec2 low(glm::round(glm::min(corner, opposite))), high(glm::round(glm::max(corner, opposite)));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

SDL_Rect SourceRect(SDL_Texture* texture, Vec2 firstUv, Vec2 lastUv) {
  glm::ivec2 size;
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  const SDL_Rect rect = WholePixels(firstUv * Vec2(size), lastUv * Vec2(size));
  return {rect.x, rect.y, std::max(rect.w, 1), std::max(rect.h, 1)};
}

}  // namespace

bool CopyQuad(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const DrawList::Vertex, 4> quad) {
  const Vec2 first = quad[0].position, last = quad[2].position;
  // The screen directions of the texture's x and y.
  const Vec2 across = (quad[1].position - first) * std::copysign(1.f, quad[2].uv.x - quad[0].uv.x);
  const Vec2 down = (quad[3].position - first) * std::copysign(1.f, quad[2].uv.y - quad[0].uv.y);
  const bool isParallelogram = glm::distance(quad[1].position + quad[3].position, first + last) < 0.5f;
  if (!isParallelogram || std::abs(glm::dot(Normalized(across), Normalized(down))) > 0.02f) return false;

  const bool upright = std::abs(across.y) < 0.25f && std::abs(down.x) < 0.25f;
  const Vec2 middle = (first + last) / 2.f, half = Vec2(glm::length(across), glm::length(down)) / 2.f;
  const SDL_Rect to = upright ? WholePixels(first, last) : WholePixels(middle - half, middle + half);
  // Nothing is left after rounding, and true keeps the caller from trying triangles.
  if (SDL_RectEmpty(&to)) return true;

  const auto [red, green, blue, alpha] = quad[0].color;
  if (!texture) {
    SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
    // SDL fills only upright rectangles, so a tilted one is left to triangles.
    return upright && SDL_RenderFillRect(renderer, &to) == 0;
  }
  const SDL_Rect from = SourceRect(texture, quad[0].uv, quad[2].uv);
  // SourceRect loses the direction of the uv, so the flip and the angle restore it: a quad
  // mirrored left to right has across.x below 0, and a half turn with a vertical flip gives just
  // that.
  const bool mirrored = across.x * down.y < across.y * down.x;
  SDL_SetTextureColorMod(texture, red, green, blue);
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_RenderCopyEx(renderer, texture, &from, &to, upright ? (across.x < 0 ? 180 : 0) : AngleOf(across), nullptr,
                   mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  return true;
}

}  // namespace Quindle
