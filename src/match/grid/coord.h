// A cell's address on the board, or an offset between two cells: columns count to the right, rows downward.
#pragma once

#include <compare>

namespace Quindle {

struct Coord {
  int col = 0;
  int row = 0;

  friend constexpr Coord operator+(Coord a, Coord b) { return {a.col + b.col, a.row + b.row}; }
  friend constexpr Coord operator-(Coord a, Coord b) { return {a.col - b.col, a.row - b.row}; }
  friend constexpr auto operator<=>(Coord a, Coord b) = default;
};

namespace Step {
inline constexpr Coord LEFT{-1, 0};
inline constexpr Coord RIGHT{1, 0};
inline constexpr Coord UP{0, -1};
inline constexpr Coord DOWN{0, 1};
}  // namespace Step

}  // namespace Quindle
