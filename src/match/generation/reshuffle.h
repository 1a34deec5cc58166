// What happens to a board without a move: its plain pieces are dealt anew, and the old ones are shown hopping to nearby
// cells while they turn into the new. After a few fruitless deals the board gets a striped powerup instead.
#pragma once

#include <vector>

#include "match/grid/board_queries.h"
#include "platform/scene/routine.h"

namespace Quindle {

class MatchEngine;

class Reshuffle {
 public:
  explicit Reshuffle(MatchEngine& engine) : m_engine(engine) {}

  // Does nothing while a reshuffle runs, or unless the level is being played.
  void NoMatches();
  // One deal. Only in the state RegenLevel do the pieces hop.
  void ReGenLevel(bool bCheckFalling);

  bool bHandlingNoMatches = false;
  int nNoMoreMatchesCount = 0;
  int maxNoMoreMatchesRegenAttempts = 5;

 private:
  enum class Removal { Immediate, Smooth, WithEffects };
  // The cells that were emptied, and the colour that each had.
  struct Vacated {
    SquareList sqList;
    std::vector<int> sqListItemClrInit;
  };

  Routine NoMatchesCor();
  Vacated DestroyItems(Removal removal);
  Routine RegenMatches(bool onlyFalling, std::optional<Vacated> vacated);
  void BreakReadyMatches();
  void LaunchFlights(const Vacated& vacated);
  Square* GetNotTakenNeighbourSquare(const Square& from, const SquareList& free, int matchColor) const;

  MatchEngine& m_engine;
  int nMovesProcessing = 0;
};

}  // namespace Quindle
