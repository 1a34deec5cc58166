/*
 * Turns an image's settings into painter calls. Draw cuts the node's rectangle by the fill amount
 * and has the sprite painted sliced, tiled, radially or as one picture. Cuts are fractions from 0
 * to 1 counted from the bottom left, so one cut serves both the rectangle and the sprite's part.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/painter.h"

namespace Quindle {
namespace {

bool HasBorders(const Sprite& sprite) {
  const auto [left, top, right, bottom] = sprite.GetData()->borders;
  return left + top + right + bottom > 0;
}

Rect PartOf(const Rect& whole, const Rect& fractions) { return {whole.At(fractions.min), whole.At(fractions.max)}; }

// Starts at the bottom left and cuts the last column and row to fit: over a width of 100, tiles of
// 40 give pieces of 40, 40 and 20, the last showing half the sprite.
void DrawTiled(Painter& painter, const Sprite& sprite, const Rect& rect, Paint paint) {
  const Vec2 tile = sprite.Size();
  for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
    for (float x = rect.min.x; x < rect.max.x; x += tile.x) {
      const Rect piece = rect.Intersection({{x, y}, Vec2(x, y) + tile});
      paint.part = {{0, 0}, piece.Size() / tile};
      painter.Picture(sprite, piece, paint);
    }
  }
}

// The painter draws only upright parts of a sprite, so the quadrant that is partly filled is cut into thin strips.
void DrawRadial(Painter& painter, const Sprite& sprite, const Rect& rect, Paint paint, float amount) {
  constexpr int STRIPS = 32;
  // Corners are given for the top right quadrant, from the centre, then turned clockwise into
  // place. Turning can swap them, hence the min and max.
  const auto draw = [&](int quadrant, Vec2 from, Vec2 to) {
    from = 0.5f + Rotated(from, -90.f * quadrant) / 2.f;
    to = 0.5f + Rotated(to, -90.f * quadrant) / 2.f;
    paint.part = {glm::min(from, to), glm::max(from, to)};
    painter.Picture(sprite, PartOf(rect, paint.part), paint);
  };
  const int whole = static_cast<int>(amount * 4);
  for (int quadrant = 0; quadrant < whole; ++quadrant) draw(quadrant, {0, 0}, {1, 1});
  const Vec2 edge = Rotated({0, 1}, -90 * (amount * 4 - whole));
  for (int strip = 0; strip < STRIPS && edge.x > 0; ++strip) {
    // The strip ends where the edge crosses its middle height: at 45 degrees, strip 15 is 15.5 /
    // 32 wide. The floor under edge.y prevents a division by zero near a full quadrant.
    const float width = std::min(1.f, (strip + 0.5f) / STRIPS * edge.x / std::max(edge.y, 1e-4f));
    draw(whole, {0, static_cast<float>(strip) / STRIPS}, {width, (strip + 1.f) / STRIPS});
  }
}

}  // namespace

void Image::Draw(Painter& painter) const {
  Rect rect = GetNode().LocalRect();
  if (rect.Empty() || !(fillAmount > 0)) return;
  const float amount = std::min(fillAmount, 1.f);
  const Rect filled{{0, 0}, fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1)};
  if (!sprite) {
    if (solid) painter.Fill(PartOf(rect, filled), color);
    return;
  }

  Paint paint{.color = color, .grey = grey, .additive = additive};
  if (HasBorders(sprite)) return painter.Sliced(sprite, PartOf(rect, filled), paint, borderScale);
  if (fit == Fit::Tile) return DrawTiled(painter, sprite, PartOf(rect, filled), paint);

  const Vec2 ratio = rect.Size() / sprite.Size();
  if (fit == Fit::Contain) rect = Rect::Around(rect.Center(), sprite.Size() * std::min(ratio.x, ratio.y));
  // On 200 by 100, a square sprite shows the middle half of its height across the full width.
  if (fit == Fit::Cover) paint.part = Rect::Around(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y));
  if (fill == Fill::Radial && amount < 1) return DrawRadial(painter, sprite, rect, paint, amount);
  paint.part = PartOf(paint.part, filled);
  painter.Picture(sprite, PartOf(rect, filled), paint);
}

// A new field that changes the look has to be added here by hand.
void Image::CopyLooksTo(Node& copy) const {
  Image& image = copy.Add<Image>(sprite);
  image.color = color;
  image.grey = grey;
  image.additive = additive;
  image.fit = fit;
  image.fillAmount = fillAmount;
  image.fill = fill;
  image.borderScale = borderScale;
  image.solid = solid;
  image.SetEnabled(Enabled());
}

}  // namespace Quindle
