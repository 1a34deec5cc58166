// What each powerup does by itself, and the blasts that pairs and boosters are made of.
#pragma once

#include <array>
#include <vector>

#include "board/blast.h"
#include "match/effects/blast_effects.h"
#include "match/grid/board_queries.h"
#include "platform/scene/node.h"

namespace Quindle {

class MatchEngine;

// The tuning of every kind of blast.
std::vector<BlastData> MakeBlastData();
// At a point of the world, over the board; destroyed after `seconds` unless that is 0. Without a layout it shows
// nothing.
Node& ShowEffect(const Layout& effect, Vec2 position, float seconds = 1);

class Detonations {
 public:
  explicit Detonations(MatchEngine& engine) : m_engine(engine) {}

  // The two halves of a powerup's end: what is seen before it counts as destroyed, and the blast after that.
  Routine Opening(Ref<Item> powerup);
  void Detonate(Item& powerup, bool showScore);

  // The piece's line, and so many more on each side.
  void DestroyHorizontal(const Item& item, int plusNeighbourDepth, eBlastType blastType);
  void DestroyVertical(const Item& item, int plusNeighbourDepth, eBlastType blastType);
  void DestroyExplosive(Item& item);
  void DestroyFirecracker(Item& item);
  void DestroyTNT(Item& item);
  void StrippedShow(Vec2 position, bool horrizontal);

  // Destroys each cell's piece, or hits the cell where it has none that a blast can take.
  void Blast(const SquareList& cells, Square& source, eBlastType blastType) {
    Blast(cells, source, blastType, blastType);
  }

  float delayEffectExplosive = 0.1f;
  float delayEffectFirecracker = 0.1f;
  float delayEffectTNT = 0.1f;
  // Shown at the powerup as it goes off, unless too many go off at once.
  Layout prefabEffectExplosive = Fx::Explosive;
  Layout prefabEffectFirecracker = Fx::Firecracker;
  Layout prefabEffectTNT = Fx::TNT;

 private:
  void Blast(const SquareList& cells, Square& source, eBlastType forPieces, eBlastType forCells);
  void DestroyLines(const Item& item, bool horizontal, int depth, eBlastType blastType);

  // Only a few blasts at a time get their full effect; false when this one must make do with a plain one.
  bool TakeSpotlight();

  MatchEngine& m_engine;
  std::array<double, 2> m_spotlightsFreeAt{};
};

}  // namespace Quindle
