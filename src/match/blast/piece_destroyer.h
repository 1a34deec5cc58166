// The one way in which a piece leaves the board in play: it waits for the blast wave, breaks, counts, hits its cell,
// goes off if it is a powerup, and leaves behind the powerup that a match has planned on it.
#pragma once

#include "board/blast.h"
#include "board/pieces/item.h"

namespace Quindle {

class MatchEngine;

class PieceDestroyer {
 public:
  explicit PieceDestroyer(MatchEngine& engine) : m_engine(engine) {}

  // Unless it is refused, the piece is destroying and out of its cell when this returns.
  void DestroyItem(Item& item, const DestroyRequest& request);
  bool IsDestroyedByNearbyExplosion(const Item& item) const;

  // These two take a piece off without any of that.
  static void DestroyImmediate(Item& item);
  static void SmoothDestroy(Item& item, bool bShowDissapearAnim);

  bool bExplosionDestroysRainbow = true;

 private:
  void UpdateBlastParams(Item& item, const DestroyRequest& request) const;
  bool IsSpared(const Item& item) const;
  Routine DestroyCor(Ref<Item> item, DestroyRequest request);
  static Routine BlastDislodgeCor(Ref<Item> item, double t0);
  static bool SurvivesHit(Item& special, const DestroyRequest& request);
  // Returns the burst that it shows, if any.
  Ref<Node> Break(Item& item, const DestroyRequest& request) const;
  void CollectPlusN(Item& item) const;
  void CreatePlannedPiece(const Item& item) const;

  MatchEngine& m_engine;
};

}  // namespace Quindle
