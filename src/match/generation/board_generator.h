// Turns a level's data into a playable board: builds it, slides it in, and deals pieces until no match is ready and a
// move exists.
#pragma once

#include <vector>

#include "match/grid/board_queries.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace Quindle {

class MatchEngine;

class BoardGenerator {
 public:
  // How often a deal is mended before it is given up as it is.
  static constexpr int MAX_ATTEMPTS = 50;

  explicit BoardGenerator(MatchEngine& engine) : m_engine(engine) {}

  void GenerateLevelAndAnimateField();
  // For the board to run: the deal, the first settling, and at its end the host's pre-level boosts.
  Routine LevelStartGenLevel();
  // Starts the cascade once the board has slid in and every piece rests.
  Routine CheckFallingAtStart();
  // Draws other colours for the pieces of ready matches.
  void Recolor(const std::vector<ItemList>& groups);

  float levelStartTimeBasedEffectDelay = 0.5f;
  // A timed level's start effect and sound. The effect's clip, named after its node, says how long it shows.
  Layout prefabLevelStartTimeBased;
  AudioClip levelStartTimeBased;

 private:
  Routine MendDeal();
  void Redeal(const SquareList& candidates);
  bool IsMovePossible() const;
  // Returns how long it shows.
  float PlayTimeLevelStart();

  MatchEngine& m_engine;
};

}  // namespace Quindle
