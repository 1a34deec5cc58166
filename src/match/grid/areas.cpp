/*
 * Blast shapes come out as plain coordinate arithmetic: both squares are one scan in Disc, told
 * apart only by the squared distance that they let through.
 */
#include "match/grid/areas.h"

namespace Quindle::Area {

Cells Disc(Coord centre, int radius, int maxSquaredDistance) {
  Cells cells;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (dx * dx + dy * dy <= maxSquaredDistance) cells.push_back(centre + Coord{dx, dy});
    }
  }
  return cells;
}

Cells Block(Coord centre, int radius) { return Disc(centre, radius, 2 * radius * radius); }

// Corners lie at exactly 2 * radius * radius, so one less drops just them: radius 2 gives the
// limit 7, which loses 8 and keeps 5. Radius 0 yields no cells.
Cells RoundedBlock(Coord centre, int radius) { return Disc(centre, radius, 2 * radius * radius - 1); }

Cells Cross(Coord centre) {
  return {centre + Step::LEFT, centre + Step::RIGHT, centre + Step::UP, centre + Step::DOWN};
}

Cells Row(int row, int cols) {
  Cells cells;
  for (int col = 0; col < cols; ++col) cells.push_back({col, row});
  return cells;
}

Cells Column(int col, int rows) {
  Cells cells;
  for (int row = 0; row < rows; ++row) cells.push_back({col, row});
  return cells;
}

}  // namespace Quindle::Area
