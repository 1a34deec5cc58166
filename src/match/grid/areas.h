// The shapes of blasts, as lists of cells in the order in which a blast visits them: row by row from the top, each row
// from the left, unless said otherwise. They may reach beyond the board.
#pragma once

#include <vector>

#include "match/grid/coord.h"

namespace Quindle::Area {

using Cells = std::vector<Coord>;

// The whole square that reaches `radius` cells from the centre.
Cells Block(Coord centre, int radius);
// That square without its four corners: a cross for radius 1, 21 cells for 2, 45 for 3.
Cells RoundedBlock(Coord centre, int radius);
// The cells of that square within a squared distance of the centre.
Cells Disc(Coord centre, int radius, int maxSquaredDistance);
// The left, right, upper and lower neighbour.
Cells Cross(Coord centre);
Cells Row(int row, int cols);
Cells Column(int col, int rows);

}  // namespace Quindle::Area
