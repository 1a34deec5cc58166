/*
 * Walks every cell of the board, inside the set or not, and places a turned piece for each side
 * where the set ends. A position off the grid counts as outside, so the line closes along the
 * board's edge. squaresArray must be full before the call.
 */
#include "board/cells/outline.h"

#include "board/cells/square.h"
#include "board/level_view.h"

namespace Quindle {
namespace {

// The rules for the top edge are turned through the four sides: `out` leaves the cell, `along` runs clockwise.
struct Side {
  glm::ivec2 out;
  glm::ivec2 along;
  float degrees;
};
constexpr Side SIDES[] = {{{0, -1}, {1, 0}, 0}, {{1, 0}, {0, 1}, -90}, {{0, 1}, {-1, 0}, 180}, {{-1, 0}, {0, -1}, 90}};

}  // namespace

std::vector<Ref<Node>> CreateOutline(const OutlinePieces& pieces, const std::function<bool(const Square&)>& inside) {
  std::vector<Ref<Node>> placed;
  for (const Ref<Square>& square : LevelView::inst()->LC->squaresArray) {
    const auto in = [&](glm::ivec2 offset) {
      const Ref<Square> other = square->GetNeighbor(offset.x, offset.y);
      return other && inside(*other);
    };
    for (const Side& side : SIDES) {
      const auto place = [&](const Prefab& piece) {
        placed.emplace_back(piece.Instantiate(&square->GetNode()).SetLocalRotation(side.degrees));
      };
      if (!inside(*square)) {
        if (in(side.along) && in(-side.out)) place(pieces.concave);
      } else if (!in(side.out)) {
        // A lone cell gets four corners and no straight piece; two side by side get four corners
        // and two straights.
        if (!in(-side.along) && !in(side.out - side.along)) place(pieces.convex);
        if (in(side.along) && !in(side.out + side.along)) place(pieces.straight);
      }
    }
  }
  return placed;
}

}  // namespace Quindle
