/*
 * Tries swaps one by one on a private copy of the grid and notes what each would reach. ListMoves
 * swaps two pieces, lets AddMatches and AddBlasts fill one PossibleMove, and swaps them back,
 * since later tries share the grid. A swap that reaches nothing is dropped. The blast helpers work
 * on shapes alone and may return repeated or outside cells, which the last pass removes.
 */
#include "match/hints/move_list.h"

#include <algorithm>
#include <array>

#include "board/pieces/item.h"
#include "match/detect/group_finder.h"
#include "match/grid/areas.h"

namespace Quindle {
namespace {

void Append(Area::Cells& cells, const Area::Cells& more) { cells.insert(cells.end(), more.begin(), more.end()); }

Area::Cells CellsOfColor(const PieceGrid& grid, int color) {
  Area::Cells cells;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (const Coord at : Area::Row(row, grid.Cols())) {
      if (grid[at].HasPlainPiece() && grid[at].color == color) cells.push_back(at);
    }
  }
  return cells;
}

Area::Cells CellsOfMostCommonColor(const PieceGrid& grid) {
  constexpr int COLORS = 6;
  Area::Cells most;
  for (int color = 0; color < COLORS; ++color) {
    if (Area::Cells cells = CellsOfColor(grid, color); cells.size() > most.size()) most = std::move(cells);
  }
  return most;
}

Area::Cells LoneBlast(const PieceGrid& grid, Coord at, const GridCell& partner) {
  switch (grid[at].kind) {
    case ItemsTypes::HORIZONTAL_STRIPPED: return Area::Row(at.row, grid.Cols());
    case ItemsTypes::VERTICAL_STRIPPED: return Area::Column(at.col, grid.Rows());
    case ItemsTypes::FIRECRACKER: return Area::RoundedBlock(at, 1);
    case ItemsTypes::EXPLOSIVE:
    case ItemsTypes::TNT: return Area::RoundedBlock(at, 2);
    case ItemsTypes::RAINBOW:
      // A double tap passes an empty cell as partner, so the rainbow then takes the most common
      // colour.
      return partner.HasPlainPiece() ? CellsOfColor(grid, partner.color) : CellsOfMostCommonColor(grid);
    default: return {};
  }
}

// Close to, not exactly, what the pair rules do: enough to compare one move with another.
Area::Cells PairBlast(const PieceGrid& grid, Coord centre, std::array<ItemsTypes, 2> kinds) {
  const auto count = [&](ItemsTypes kind) { return static_cast<int>(std::ranges::count(kinds, kind)); };
  // With this radius the block covers the board from any centre; a 9 by 9 board gives 19 by 19
  // cells, trimmed later.
  if (count(ItemsTypes::RAINBOW) == 2) return Area::Block(centre, std::max(grid.Cols(), grid.Rows()));

  Area::Cells cells;
  if (count(ItemsTypes::RAINBOW) == 1) {
    for (const Coord at : CellsOfMostCommonColor(grid)) Append(cells, Area::RoundedBlock(at, 1));
    return cells;
  }
  if (std::ranges::none_of(kinds, Item::IsTypeStrippedPowerup)) {
    return count(ItemsTypes::FIRECRACKER) == 2 ? Area::Disc(centre, 2, 4) : Area::RoundedBlock(centre, 3);
  }
  // One of the two is striped here, so depth is 0 or 1: a TNT beside it widens the cross from one
  // row and column to three of each.
  const int depth = count(ItemsTypes::EXPLOSIVE) + count(ItemsTypes::TNT);
  for (int offset = -depth; offset <= depth; ++offset) {
    Append(cells, Area::Row(centre.row + offset, grid.Cols()));
    Append(cells, Area::Column(centre.col + offset, grid.Rows()));
  }
  return cells;
}

// Spares most swaps the full detection.
bool MayMatchAt(const PieceGrid& grid, Coord at) {
  const auto same = [&](Coord offset) { return grid.SameColor(at, at + offset); };
  int touching = 0;
  for (const Coord step : {Step::LEFT, Step::RIGHT, Step::UP, Step::DOWN}) {
    // A cell at the end of a line of three scores 2 by one side, and one in its middle scores 1 +
    // 1. Two neighbours round a corner also pass, so passing proves no match.
    if (same(step)) touching += same(step + step) ? 2 : 1;
  }
  return touching >= 2;
}

void AddMatches(const PieceGrid& swapped, GroupFinder& finder, PossibleMove& move) {
  // The swap changed these two cells alone, so a new match has to touch one of them.
  if (!MayMatchAt(swapped, move.from) && !MayMatchAt(swapped, move.to)) return;
  for (const Combine* group : finder.Find(swapped)) {
    if (!group->Contains(move.from) && !group->Contains(move.to)) continue;
    Append(move.reached, group->items);
    if (Item::GetItemTypeRank(group->nextType) > Item::GetItemTypeRank(move.makes)) move.makes = group->nextType;
  }
}

void AddBlasts(const PieceGrid& swapped, PossibleMove& move) {
  const std::array kinds{swapped[move.to].kind, swapped[move.from].kind};
  const bool rainbowIsStuck =
      std::ranges::count(kinds, ItemsTypes::RAINBOW) > 0 && std::ranges::any_of(kinds, Item::IsIngredientOrSpecial);
  if (rainbowIsStuck) return;

  move.powerupsFired = static_cast<int>(std::ranges::count_if(kinds, Item::IsTypePowerup));
  if (move.powerupsFired == 2) {
    Append(move.reached, PairBlast(swapped, move.to, kinds));
  } else {
    Append(move.reached, LoneBlast(swapped, move.to, swapped[move.from]));
    Append(move.reached, LoneBlast(swapped, move.from, swapped[move.to]));
  }
}

bool IsMovable(const GridCell& cell) { return cell.enterable && !cell.wired; }

}  // namespace

std::vector<PossibleMove> ListMoves(PieceGrid grid) {
  std::vector<PossibleMove> moves;
  GroupFinder finder;

  const auto trySwap = [&](Coord from, Coord to) {
    // This test must come before the swap: an outside cell reads as closed, whereas Edit would
    // turn {-1, 1} on a board 9 wide into index 8, the end of the row above.
    if (!IsMovable(grid[to]) || grid.WallBetween(from, to)) return;
    PossibleMove move{.from = from, .to = to, .reached = {}};
    grid.SwapPieces(from, to);
    AddMatches(grid, finder, move);
    AddBlasts(grid, move);
    grid.SwapPieces(from, to);
    if (!move.reached.empty()) moves.push_back(std::move(move));
  };

  for (int row = 0; row < grid.Rows(); ++row) {
    for (const Coord from : Area::Row(row, grid.Cols())) {
      if (!IsMovable(grid[from]) || !grid[from].HasPiece()) continue;
      const bool powerup = Item::IsTypePowerup(grid[from].kind);
      if (powerup)
        moves.push_back({.from = from, .to = from, .reached = LoneBlast(grid, from, {}), .powerupsFired = 1});
      for (const Coord to : Area::Cross(from)) {
        // Which of two pieces is dragged only matters to a pair of powerups.
        const bool pair = powerup && Item::IsTypePowerup(grid[to].kind);
        // Columns compare first, then rows, so {3, 2} tries {4, 2} and {3, 3} and leaves the other
        // two to their own turn. An empty cell gets no turn as `from`, so it is tried at once.
        if (from < to || pair || !grid[to].HasPiece()) trySwap(from, to);
      }
    }
  }

  for (PossibleMove& move : moves) {
    std::erase_if(move.reached, [&](Coord at) { return !grid.Contains(at); });
    // The call to unique removes only neighbouring repeats, so the sort comes first.
    std::ranges::sort(move.reached);
    move.reached.erase(std::unique(move.reached.begin(), move.reached.end()), move.reached.end());
  }
  return moves;
}

}  // namespace Quindle
