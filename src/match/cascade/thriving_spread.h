// Thriving blocks take over one neighbouring cell after every move that destroyed none of them.
#pragma once

namespace Quindle {

class MatchEngine;
class Square;

class ThrivingSpread {
 public:
  explicit ThrivingSpread(MatchEngine& engine) : m_engine(engine) {}

  // Spreads at most once for each move, however often the board comes to rest in it.
  void OnBoardStill();

  int lastMoveIDThriveAttempted = -1;

 private:
  void Spread();
  bool CanTakeOver(const Square& square) const;

  MatchEngine& m_engine;
};

}  // namespace Quindle
