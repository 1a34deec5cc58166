// Everything that happens on the board once pieces move: matches, the cascade, falls, refills, powerups, goals, hints
// and reshuffles. The level controller owns one for each level, and makes it once its `GameField` is set. The parts
// take the board's roles, reach each other through the engine, and run their routines on the board or on its pieces.
#pragma once

#include "match/blast/detonations.h"
#include "match/blast/piece_destroyer.h"
#include "match/blast/powerup_pairs.h"
#include "match/blast/rainbow_rays.h"
#include "match/cascade/cascade.h"
#include "match/cascade/fall_planner.h"
#include "match/cascade/thriving_spread.h"
#include "match/detect/combine_manager.h"
#include "match/generation/board_generator.h"
#include "match/generation/reshuffle.h"
#include "match/grid/board_queries.h"
#include "match/match_host.h"
#include "match/match_scores.h"
#include "match/refill/dynamic_difficulty.h"
#include "match/refill/powerup_seeding.h"
#include "match/refill/refill_colors.h"
#include "match/targets/level_targets.h"

namespace Quindle {

class AI;
class GameFieldAnim;
class LevelView;

class MatchEngine {
 public:
  // Adds the AI to the board's own node and the GameFieldAnim to its GameField, and fills its `blastData`.
  MatchEngine(LevelView& board, IMatchHost& host);
  MatchEngine(const MatchEngine&) = delete;
  MatchEngine& operator=(const MatchEngine&) = delete;

  // Adds to the score, at the piece and in its colour.
  static void Award(int points, const Item& at);

  LevelView& board;
  IMatchHost& host;
  MatchScores scores;
  AI& ai;
  GameFieldAnim& fieldAnim;

  BoardQueries queries{board};
  CombineManager combineManager{*this};
  Cascade cascade{*this};
  FallPlanner fallPlanner{*this};
  ThrivingSpread thriving{*this};
  BoardGenerator generator{*this};
  Reshuffle reshuffle{*this};
  PieceDestroyer destroyer{*this};
  Detonations detonations{*this};
  RainbowRays rainbow{*this};
  PowerupPairs pairs{*this};
  LevelTargets targets{*this};
  RefillColors refill{*this};
  DynamicDifficulty difficulty{*this};
  PowerupSeeding seeding{*this};
};

}  // namespace Quindle
