// What happens to a board without a move: its plain pieces are dealt anew, and the old ones are shown hopping to nearby
// cells while they turn into the new. After a few fruitless deals the board gets a striped powerup instead.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "match/grid/board_queries.h"
#include "platform/animation/clip.h"
#include "platform/animation/easing.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace Quindle {

class ClipPlayer;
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

  // The hop: an arc so high, in world units, and a flight time that grows slowly with the distance.
  float noMoreMatchAnimCurvature = 10;
  float noMoreMatchMoveSpeed = 2;
  float noMoreMatchMoveTimePow = 0.2f;
  float noMoreMatchMinMoveTime = 0.2f;
  // The largest random start delay of a hop.
  float noMoreMatchDelayBetwItems = 0.1f;
  // Between take-off clip and movement, and from the end of the movement to the landing clip (negative: before).
  float noMoreMatchesJumpMoveDelay = 0.2f;
  float noMoreMatchesJumpLandAnimDelay = -0.2f;
  Ease noMoreMatchAnimTweenType = Ease::Linear;
  // Two sprite renderers, the old colour's first, and a clip player. Without it the new pieces show at once.
  Layout prefabNoMoreMatchBlend;
  // Without both clips nothing jumps.
  std::optional<Clip> acNoMoreMatchItemMoveStart;
  std::optional<Clip> acNoMoreMatchItemMoveStop;
  AudioClip sndNoMoreMatchItemMoveStart;
  AudioClip sndNoMoreMatchItemMoveStop;

 private:
  using SquareSet = std::set<const Square*>;
  // One piece's hop.
  struct Flight {
    Ref<Square> sqTo;
    std::array<Vec2, 4> path;
    float timeTaken = 0;
    bool bDoMove = false;
    bool bDoJump = false;
    float moveDelay = 0;
    Ref<Node> go;
    Ref<ClipPlayer> anim;
  };

  Routine NoMatchesCor();
  // Takes the plain pieces that the deal draws anew off the board, noting where each stood and its colour.
  void DestroyItems(bool withoutEffects, SquareList* sqList, std::vector<int>* sqListItmClrs, bool destroyImmediate);
  Routine RegenMatches(bool onlyFalling, std::optional<SquareList> sqList, std::vector<int> sqListItemClrInit);
  void BreakReadyMatches();
  void LaunchFlights(const SquareList& sqList, const std::vector<int>& sqListItemClrInit);
  Routine Fly(Flight flight, int oldColor, float launchDelay);
  // Within a knight's move a cell whose new piece has the old colour wins; else the nearest free one.
  Square* GetNotTakenNeighbourSquare(int c, int r, const SquareList& sqList, const SquareSet& sqsTaken,
                                     int matchColor) const;

  MatchEngine& m_engine;
  int nMovesProcessing = 0;
};

}  // namespace Quindle
