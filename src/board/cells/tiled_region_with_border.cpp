/*
 * Keeps the picture of a region in step with its cells by choosing four quarter tiles a cell from
 * the types of the cells around it. GenerateRegion draws everything once; afterwards
 * OnBlockDestroyed gathers cells for one shared redraw and OnBlockCreated redraws immediately. A
 * redraw first destroys the tiles that the cell keeps under this region's type, then picks new
 * ones. In single mode only the layer objects are made.
 */
#include "board/cells/tiled_region_with_border.h"

#include <algorithm>

#include "board/cells/square.h"
#include "board/layout/depths.h"
#include "board/level_view.h"

namespace Quindle {

bool TiledRegionWithBorder::SquareUsesTile(const Square* square) const { return square && square->type == type; }

// All types and neighbour links must be set beforehand. Cells outside the region are visited too,
// because they carry the tiles for its inner corners. Old tiles are not removed here, so a second
// call would double them.
void TiledRegionWithBorder::GenerateRegion(const std::vector<Ref<Square>>& squares) {
  squaresToUpdate.clear();
  for (const Ref<Square>& square : squares) {
    if (SquareUsesTile(square)) InstantiateSingleModePrefab(*square);
    if (!bSingleMode) CreateSquareRegion(*square);
  }
}

void TiledRegionWithBorder::OnBlockDestroyed(Square& square) {
  if (bSingleMode) return;
  // All eight neighbours are needed, since the corner tiles depend on diagonal cells as well. The
  // list leaves out the cell itself, which is therefore added.
  std::vector<Ref<Square>> touched = square.GetAll8Neighbours();
  touched.insert(touched.begin(), square);
  for (const Ref<Square>& cell : touched) {
    if (std::ranges::count(squaresToUpdate, cell.Get(), &Ref<Square>::Get) == 0) squaresToUpdate.push_back(cell);
  }
  // The first destroyed layer starts the routine, and later ones in the same frame only add to its
  // list.
  if (!corPDB) corPDB = LevelView::inst()->StartRoutine(ProcessDestroyedBlocks());
}

// The caller sets the cell's type first, because the redraw reads it.
void TiledRegionWithBorder::OnBlockCreated(Square& square) {
  InstantiateSingleModePrefab(square);
  if (bSingleMode) return;
  std::vector<Ref<Square>> touched = square.GetAll8Neighbours();
  touched.emplace_back(square);
  UpdateSquareRegions(touched);
}

Routine TiledRegionWithBorder::ProcessDestroyedBlocks() {
  co_await EndOfFrame{};
  // The list is emptied as it is handed over, so cells destroyed afterwards begin a new one.
  UpdateSquareRegions(std::exchange(squaresToUpdate, {}));
}

void TiledRegionWithBorder::InstantiateSingleModePrefab(Square& square) const {
  Node& layer = singleModePrefab.Instantiate(&square.GetNode()).SetLocalDepth(Depths::OBSTACLE);
  // Only the picture is hidden: the layer still takes taps.
  layer.GetInChildren<SpriteRenderer>()->SetEnabled(bSingleMode);
  // The new layer becomes the top one, which is the next that a hit removes.
  square.block.push_back(layer);
}

void TiledRegionWithBorder::UpdateSquareRegions(const std::vector<Ref<Square>>& squares) const {
  for (const Ref<Square>& square : squares) {
    if (!square) continue;
    // Indexing creates an empty list for a cell that had no tiles, and the exchange leaves an
    // empty one for CreateSquareRegion to fill.
    for (const Ref<Node>& tile : std::exchange(square->mapTiledRegionNametoToPieces[type], {})) tile->Destroy();
    CreateSquareRegion(*square);
  }
}

// For a cell of the region whose only matching neighbours are left and above, the left top quarter
// is a centre, the right top one straightRT, the left bottom one straightBL and the right bottom
// one convexRB.
void TiledRegionWithBorder::CreateSquareRegion(Square& square) const {
  const bool inside = SquareUsesTile(&square);
  const bool left = SquareUsesTile(square.sqLeft);
  const bool right = SquareUsesTile(square.sqRight);
  const bool above = SquareUsesTile(square.sqAbove);
  const bool below = SquareUsesTile(square.sqBelow);
  const auto createTile = [&](const Prefab& tile) {
    square.mapTiledRegionNametoToPieces[type].push_back(tile.Instantiate(&square.GetNode()));
  };

  struct Quarter {
    bool joinedSideways;
    bool joinedVertically;
    const Square* diagonal;
    const Prefab &center, &convex, &concave, &horizontalEdge, &verticalEdge;
    const Prefab* connector;
  };
  const Quarter quarters[] = {
      {left, above, square.sqLeftAbove, centerLT, convexLT, concaveLT, straightTL, straightLT, &connBack},
      {right, above, square.sqRightAbove, centerRT, convexRT, concaveRT, straightTR, straightRT, &connForw},
      {left, below, square.sqLeftBelow, centerLB, convexLB, concaveLB, straightBL, straightLB, nullptr},
      {right, below, square.sqRightBelow, centerRB, convexRB, concaveRB, straightBR, straightRB, nullptr},
  };
  for (const Quarter& quarter : quarters) {
    const bool surrounded = quarter.joinedSideways && quarter.joinedVertically;
    if (!inside) {
      // An inner corner is drawn by the cell outside the region, in the quarter that faces the
      // three region cells around it.
      if (surrounded && SquareUsesTile(quarter.diagonal)) createTile(quarter.concave);
    } else if (surrounded) {
      createTile(quarter.center);
    } else if (quarter.joinedSideways || quarter.joinedVertically) {
      createTile(quarter.joinedSideways ? quarter.horizontalEdge : quarter.verticalEdge);
    } else {
      createTile(quarter.convex);
      // Joins two cells that touch only at a corner. Just the upper quarters have a connector, so
      // the lower cell of the pair draws it, and it is drawn once.
      if (quarter.connector && SquareUsesTile(quarter.diagonal)) createTile(*quarter.connector);
    }
  }
}

}  // namespace Quindle
