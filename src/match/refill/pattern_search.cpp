/*
 * Tests whether one swap into a square would complete a seed template, using only the template's
 * sMatch cells. The first of those is the piece that moves, so it must be free to leave and have
 * no wall in its way.
 */
#include "match/refill/pattern_search.h"

#include <algorithm>

#include "match/refill/seed_templates.h"

namespace Quindle {
namespace {

bool PatternMatched(const PieceGrid& grid, Coord square, const SeedTemplate& pattern) {
  const Coord mover = square + pattern.sMatch.front();
  return std::ranges::all_of(pattern.sMatch, [&](Coord offset) { return grid.SameColor(mover, square + offset); }) &&
         !grid[mover].wired && !grid.WallBetween(square, mover);
}

}  // namespace

ItemsTypes FindPowerupPattern(const PieceGrid& grid, Coord square, std::span<const ItemsTypes> fromPatterns) {
  if (!grid[square].enterable || grid[square].wired) return ItemsTypes::NONE;
  // Going backwards lets a later kind win when several fit, so each square is counted under one
  // kind only and the caller's order matters.
  for (auto kind = fromPatterns.rbegin(); kind != fromPatterns.rend(); ++kind) {
    for (const SeedTemplate& pattern : OneSwapPatternsOf(*kind)) {
      if (PatternMatched(grid, square, pattern)) return *kind;
    }
  }
  return ItemsTypes::NONE;
}

}  // namespace Quindle
