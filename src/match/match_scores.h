// The points that the match engine awards.
#pragma once

namespace Quindle {

// Gives a single piece 10 points and all the rest 100, powerup pairs included. MatchEngine holds
// one instance as `scores`, and its Award() ignores an amount of 0.
struct MatchScores {
  int scoreForItem = 10;
  int scoreForTarget = 100;
  int scoreForIngredient = 100;

  int scoreForFirecracker = 100;
  int scoreForStripped = 100;
  int scoreForExplosive = 100;
  int scoreForRainbow = 100;

  int scoreForFirecrackerFirecracker = 100;
  int scoreForFirecrackerStripped = 100;
  int scoreForFirecrackerExplosive = 100;
  int scoreForFirecrackerRainbow = 100;
  int scoreForStrippedStripped = 100;
  int scoreForStrippedExplosive = 100;
  int scoreForStrippedRainbow = 100;
  int scoreForExplosiveExplosive = 100;
  int scoreForExplosiveRainbow = 100;
  int scoreForRainbowRainbow = 100;
};

}  // namespace Quindle
