// The part of Square that says where pieces may fall.
#include "board/cells/square.h"
#include "board/level_view.h"

namespace Quindle {
namespace {

// A diagonal step passes one of two corner cells, and is open when either way round crosses no wall.
bool EitherRouteIsFree(const Square& upper, const Square& lower) {
  // The upper cell must lie exactly one row above the lower one and one column to its side. With
  // upper at column 2, row 3 and lower at column 3, row 4, the corner cells are (3, 3) and (2, 4).
  // Both are dereferenced unchecked, which works because the grid has an object at NONE positions
  // too.
  const Ref<Square> besideUpper = lower.GetNeighbor(0, -1);
  const Ref<Square> besideLower = upper.GetNeighbor(0, 1);
  const bool rightward = lower.col > upper.col;
  // A side wall is stored on the right-hand cell of a pair, so which cell to ask for it depends on
  // the direction of the step.
  const bool acrossThenDown = !(rightward ? *besideUpper : upper).partitionLeft && !lower.partitionTop;
  const bool downThenAcross = !besideLower->partitionTop && !(rightward ? lower : *besideLower).partitionLeft;
  return acrossThenDown || downThenAcross;
}

// A wall on the side that the piece leaves by rules out going across first, so the piece has to
// pass through the cell below, and that cell must be of a kind that lets pieces in. The answer
// reflects that cell's type at the moment of the call.
bool OpenToBelow(const Square& upper, const Square* lower, bool sideWall) {
  return lower && EitherRouteIsFree(upper, *lower) && !(sideWall && !upper.sqBelow->CanGoInto());
}

// Breakable obstacles such as SOLIDBLOCK stay linked, since they may open later; whether a piece
// can enter now is tested at each use. NONE and UNDESTROYABLE cells are left out for good.
Square* FallNeighbour(Square* neighbour, bool open) {
  return neighbour && open && !neighbour->IsNone() && neighbour->type != SquareTypes::UNDESTROYABLE ? neighbour
                                                                                                    : nullptr;
}

// A WIREBLOCK cell without a piece is free to enter, yet PassesPiecesOn rejects it because nothing
// gets out again.
bool IsFree(const Square* square) { return square && !square->item && square->CanGoInto(); }
bool PassesPiecesOn(const Square* square) { return square && square->CanGoInto() && square->CanGoOut(); }
bool HoldsLoosePiece(const Square* square) { return square && square->item && square->CanGoOut(); }
bool SuppliesPieces(const Square& square) { return square.item || square.bCanGenNewItem; }
// The exit of a portal is fed by the portal's entry cell instead of the cell above it.
const Square* Feeder(const Square& square) {
  return square.portalOut ? square.portalOut->GetSqIn() : square.sqFallAbove;
}

}  // namespace

bool Square::NoPartitionHinderingMovementFromAboveLeft() const {
  return sqLeftAbove && EitherRouteIsFree(*sqLeftAbove, *this);
}

bool Square::NoPartitionHinderingMovementFromAboveRight() const {
  return sqRightAbove && EitherRouteIsFree(*sqRightAbove, *this);
}

bool Square::NoPartitionHinderingMovementToBelowLeft() const { return OpenToBelow(*this, sqLeftBelow, partitionLeft); }

bool Square::NoPartitionHinderingMovementToBelowRight() const {
  return OpenToBelow(*this, sqRightBelow, GetPartitionRight());
}

// Walls and neighbour links must be up to date before this runs, and it has to run again when a
// wall goes, because the links it stores already include the walls.
void Square::UpdateFallSqReferences() {
  sqFallAbove = FallNeighbour(sqAbove, NoPartitionHinderingMovementFromAbove());
  sqFallBelow = FallNeighbour(sqBelow, NoPartitionHinderingMovementToBelow());
  sqFallAboveLeft = FallNeighbour(sqLeftAbove, NoPartitionHinderingMovementFromAboveLeft());
  sqFallAboveRight = FallNeighbour(sqRightAbove, NoPartitionHinderingMovementFromAboveRight());
  sqFallBelowLeft = FallNeighbour(sqLeftBelow, NoPartitionHinderingMovementToBelowLeft());
  sqFallBelowRight = FallNeighbour(sqRightBelow, NoPartitionHinderingMovementToBelowRight());
}

bool Square::CanGoToBelowSq() const { return IsFree(sqFallBelow); }

// A piece slides sideways only into a cell that cannot be filled from above; otherwise it could
// take the place of a piece coming straight down.
bool Square::CanGoToBelowLeftSq() const {
  return IsFree(sqFallBelowLeft) && !FallPossibleFromAboveSq(*sqFallBelowLeft);
}

bool Square::CanGoToBelowRightSq() const {
  return IsFree(sqFallBelowRight) && !FallPossibleFromAboveSq(*sqFallBelowRight);
}

bool Square::FallPossibleFromAboveSq(const Square& sq) {
  // Portals can close the walk into a ring, so it is cut off once it could have seen every cell.
  size_t stepsLeft = LevelView::inst()->LC->squaresArray.size();
  // Follows the feeders upwards through open cells until one has a piece or can create one. A wire
  // block or a solid one ends the walk.
  for (const Square* up = Feeder(sq); stepsLeft > 0 && PassesPiecesOn(up); up = Feeder(*up), --stepsLeft) {
    if (SuppliesPieces(*up)) return true;
  }
  // A piece may also slide into the cell directly above and drop from there. With sq in row 5, an
  // empty cell in row 4 and a solid block in row 3, the walk finds nothing, but a loose piece in
  // row 3 of the next column still counts.
  const Square* above = sq.sqFallAbove;
  return PassesPiecesOn(above) && (SuppliesPieces(*above) || HoldsLoosePiece(above->sqFallAboveLeft) ||
                                   HoldsLoosePiece(above->sqFallAboveRight));
}

Ref<Square> Square::CheckIfCanFall() {
  if (!CanGoOut()) return nullptr;
  if (CanGoToBelowSq()) return sqFallBelow;
  const auto diagonal = [this](bool left) -> Square* {
    if (left) return CanGoToBelowLeftSq() ? sqFallBelowLeft.Get() : nullptr;
    return CanGoToBelowRightSq() ? sqFallBelowRight.Get() : nullptr;
  };
  // With bTryFallLeft true and both diagonals open, the first call returns the left one and the
  // next call the right one, so a pile spreads evenly. Falling to the side that is not preferred
  // leaves the preference alone.
  if (Square* preferred = diagonal(bTryFallLeft)) {
    bTryFallLeft = !bTryFallLeft;
    return preferred;
  }
  return diagonal(!bTryFallLeft);
}

bool Square::FallOut() {
  if (!HoldsLoosePiece(this)) return false;
  const Ref<Square> exit = portalIn ? portalIn->GetSqOut() : nullptr;
  // When the portal has an exit cell, that cell replaces the one below entirely: if it is occupied
  // the piece waits, even with free space underneath.
  const Ref<Square> target = exit ? exit : sqBelow;
  // This uses sqBelow and not sqFallBelow, so the wall on top of the target has to be tested here.
  if (!IsFree(target) || target->partitionTop) return false;
  if (exit) item->fallPortals.push_back(portalIn);
  item->CheckNeedToFall(*target);
  return true;
}

bool Square::HasSolidOrPartitionAbove() const {
  if (partitionTop) return true;
  const int topRow = LevelView::inst()->GetRowForTopmostSquareInCol(col);
  // The walk starts with this cell, so its own obstacle counts as well. A NONE cell below the
  // column's topmost square counts as solid, while large obstacles and generators do not.
  for (const Square* square = this; square && square->row >= topRow; square = square->sqAbove) {
    const bool coveredByObject = IsLargeObstacle(square->type) || IsItemGenerator(square->type);
    if (square->partitionTop || (!PassesPiecesOn(square) && !coveredByObject)) return true;
  }
  return false;
}

}  // namespace Quindle
