// The side of a cell in world units. All of the board's art and effects are made to it.
#pragma once

namespace Quindle {

inline constexpr float CELL = 1.2f;

}  // namespace Quindle
