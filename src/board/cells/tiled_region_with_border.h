// Draws all cells of one type as a single bordered shape, out of quarter tiles, and gives each of them the layer
// object that a hit removes.
#pragma once

#include <vector>

#include "board/prefab.h"
#include "core/vocabulary/square_types.h"

namespace Quindle {

class Square;

class TiledRegionWithBorder {
 public:
  void GenerateRegion(const std::vector<Ref<Square>>& squares);
  // Redraws round the cell at the end of the frame, once for all the layers destroyed in it.
  void OnBlockDestroyed(Square& square);
  // Redraws round the cell at once.
  void OnBlockCreated(Square& square);
  bool SquareUsesTile(const Square* square) const;

  SquareTypes type = SquareTypes::NONE;
  // One whole picture a cell, and no tiles.
  bool bSingleMode = false;
  Prefab singleModePrefab;
  // L, R, T and B are left, right, top and bottom. A straight tile's first letter names its edge.
  Prefab centerLT, centerRT, centerLB, centerRB;
  Prefab convexLT, convexRT, convexLB, convexRB;
  Prefab straightTL, straightTR, straightBL, straightBR, straightLT, straightLB, straightRT, straightRB;
  Prefab concaveLT, concaveRT, concaveLB, concaveRB;
  Prefab connBack, connForw;

 private:
  void InstantiateSingleModePrefab(Square& square) const;
  void CreateSquareRegion(Square& square) const;
  void UpdateSquareRegions(const std::vector<Ref<Square>>& squares) const;
  Routine ProcessDestroyedBlocks();

  std::vector<Ref<Square>> squaresToUpdate;
  RoutineHandle corPDB;
};

}  // namespace Quindle
