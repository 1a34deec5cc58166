// The driver's player. It looks one move ahead, at what a person could see, and prefers moves that serve the goals,
// make powerups and set them off.
#pragma once

#include <cstdint>
#include <optional>

#include "match/hints/move_list.h"
#include "platform/base/random.h"

namespace Quindle {

class LevelManager;

class Bot {
 public:
  explicit Bot(std::uint64_t seed) : m_whim(seed) {}

  // None when the board has no move that the tutorial allows.
  std::optional<PossibleMove> Choose(const LevelManager& level);

 private:
  // Its own, so that thinking does not disturb the game's draws.
  RandomGenerator m_whim;
};

}  // namespace Quindle
