/*
 * Turns a list of cells into one belt and moves its pieces a cell along. Parts arrive in belt
 * order through AddPart, UpdateLooping then settles the two ends, and Step relies on both that
 * order and a cell bound to each part. Step moves the item references at once and leaves the
 * visible motion to the pieces, which IsStillStepping polls.
 */
#include "board/links/conveyor.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"

namespace Quindle {
namespace {

// One cell that way, in the field's space.
Vec2 Stride(ConveyorPartDir dir) {
  const auto [dx, dy] = PartDirToCoordDelta(dir);
  // Rows grow downward but the field's y grows upward, hence the minus sign.
  return {dx * LevelView::inst()->squareWidth, -dy * LevelView::inst()->squareHeight};
}

}  // namespace

CellCoords PartDirToCoordDelta(ConveyorPartDir dir) {
  switch (dir) {
    case ConveyorPartDir::Up: return {0, -1};
    case ConveyorPartDir::Down: return {0, 1};
    case ConveyorPartDir::Left: return {-1, 0};
    case ConveyorPartDir::Right: return {1, 0};
  }
  return {};
}

ConveyorPartDir CoordDeltaToPartDir(int dx, int dy) {
  if (dx != 0) return dx > 0 ? ConveyorPartDir::Right : ConveyorPartDir::Left;
  return dy > 0 ? ConveyorPartDir::Down : ConveyorPartDir::Up;
}

Conveyor::Conveyor(int stepAfterMoves, float startDelay) : stepAfterMoves(stepAfterMoves), startDelay(startDelay) {}

void Conveyor::AddPart(CellCoords coords, ConveyorPart part) {
  // The index is taken before the push, and a repeated cell throws before either container
  // changes.
  if (!coordToPartMap.emplace(coords, parts.size()).second)
    throw LevelFormatError(fmt::format("cell {},{} is listed twice", coords.col, coords.row));
  part.coords = coords;
  parts.push_back(part);
}

void Conveyor::UpdateLooping() {
  if (parts.empty()) {
    bLooping = false;
    return;
  }
  ConveyorPart& first = parts.front();
  ConveyorPart& last = parts.back();
  const auto [dx, dy] = PartDirToCoordDelta(last.toNext);
  // For cells (0,0) (1,0) (2,0) the last part points Left, back towards the first, but one step
  // only reaches (1,0), so the belt is open and both its ends become Right. Two adjacent cells
  // count as a loop.
  bLooping = first.coords == CellCoords{last.coords.col + dx, last.coords.row + dy};
  if (bLooping) return;
  first.fromPrev = first.toNext;
  last.toNext = last.fromPrev;
}

ConveyorPart* Conveyor::GetPart(CellCoords coords) {
  const auto found = coordToPartMap.find(coords);
  return found == coordToPartMap.end() ? nullptr : &parts[found->second];
}

bool Conveyor::CanStep() const {
  return std::ranges::all_of(parts, [](const ConveyorPart& part) { return !part.sq || part.sq->CanConveyorMove(); });
}

void Conveyor::Step() {
  SoundBase::PlayOneShot(SoundBase::Clips().conveyorStep, 1, startDelay);
  // Moves go on counting while an obstacle blocks the belt, so it steps once it is clear; the
  // surplus is dropped here.
  nTurnsElapsedSinceStep = 0;
  // Seeding with the last piece turns A B C into C A B in one pass: each swap drops the previous
  // piece and picks up the next.
  Ref<Item> carried = parts.back().sq->item;
  for (const ConveyorPart& part : parts) {
    std::swap(carried, part.sq->item);
    const Ref<Item> piece = part.sq->item;
    if (!piece) continue;
    piece->square = part.sq;
    if (&part == &parts.front() && !bLooping) {
      WrapAround(*piece);
    } else {
      piece->StartConveyorMove(startDelay);
    }
  }
}

void Conveyor::WrapAround(Item& piece) const {
  const ConveyorPart& first = parts.front();
  const ConveyorPart& last = parts.back();
  // The copy is taken while the node still stands at the belt's end; it slides out there as the
  // real piece slides in from before the first cell.
  Node& leaving = piece.GetNode().CopyLooks(piece.GetNode().Parent());
  piece.GetNode().SetLocalPosition(first.sq->LocalPosition() - Stride(first.toNext));
  piece.StartConveyorMove(startDelay, &leaving, last.sq->LocalPosition() + Stride(last.fromPrev));
}

bool Conveyor::IsStillStepping() const {
  return std::ranges::any_of(
      parts, [](const ConveyorPart& part) { return part.sq->item && part.sq->item->IsConveyorMoveActive(); });
}

}  // namespace Quindle
