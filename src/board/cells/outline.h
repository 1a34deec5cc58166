// Draws a line round a set of cells, out of three kinds of piece that are turned about the cells' centres.
#pragma once

#include <functional>
#include <vector>

#include "board/prefab.h"

namespace Quindle {

class Square;

// Unturned: the top edge from this cell's centre to the next one's; the top-left corner; and, on a cell outside the
// set, its bottom-right corner.
struct OutlinePieces {
  Prefab straight;
  Prefab convex;
  Prefab concave;
};

// Goes round the cells of the board that are `inside`. The nodes that it gives are children of the cells.
std::vector<Ref<Node>> CreateOutline(const OutlinePieces& pieces, const std::function<bool(const Square&)>& inside);

}  // namespace Quindle
