// Picks the move that a hint shows, by fitting the move templates around every cell. No move means a dead board.
#pragma once

#include <optional>
#include <vector>

#include "match/grid/piece_grid.h"

namespace Quindle {

struct MoveData {
  // For a match, the pieces that wait for the moving one and then that piece; else the powerup or the two of a pair.
  std::vector<Coord> items;
  // Where the moving piece goes and where it comes from. Moves of powerups have neither.
  std::optional<Coord> xSq;
  std::optional<Coord> oSq;
  // The moving piece's step; zero for a lone powerup.
  Coord direction;
};

// In order of preference: a powerup pair, a line of five, a line of four, an L or T, a 2x2 block, the best lone
// powerup, a line of three.
std::optional<MoveData> FindBestMove(const PieceGrid& grid);

}  // namespace Quindle
