// One large obstacle of the level in play. Its manager owns it.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "board/cells/footprint.h"
#include "board/cells/hit_mark.h"
#include "board/obstacles/large_obstacle_prefab.h"
#include "core/vocabulary/target_type.h"

namespace Quindle {

class LargeObstacle : public Object {
 public:
  // Throws LevelFormatError for a number that is out of range.
  LargeObstacle(int c, int r, int prefabIndx, int type, int startAtLayer, int startAtClr);

  void CreateInstance();
  // Takes the hits on its cells that it accepts. True when they have finished it; FreeCells must follow.
  bool ProcessSquaresHit(const SquaresHit& squaresHit);
  Routine FreeCells();
  void OnBoosterUsed() { m_mark.ClearLastHitMoveID(); }
  void UpdateColorChangerLayers(bool bUpdateClr);
  // It then holds no prize.
  void RemoveCollectable();

  bool IsFullyCollected() const { return m_fullyCollected; }
  bool SpansSquare(const Square& sq) const { return !m_fullyCollected && footprint.Covers(sq); }
  int LayersLeft() const { return static_cast<int>(layers.size()); }

  const LargeObstaclePrefab& prefab;
  const LargeObstacleType type;
  const TargetType targetType;
  Footprint footprint;

 private:
  struct Layer {
    Ref<Node> node;
    int color;
  };
  struct Pick {
    int index;
    int color;
  };

  SquareTypes SquareType() const;
  int GetLayerIndxWithColor(int clr) const;
  bool Accepts(const SquareHit& hit) const;
  std::optional<Pick> ChooseLayer(const std::vector<int>& matchColors, bool byPowerup) const;
  void TakeLayer(Pick pick);
  void TakeStage(Pick pick);
  // False when no goal wants it.
  bool SendToGoal(Pick pick);
  EffectParams EffectOf(Pick pick) const;
  void RemoveLayer(int index);

  int startAtLayer;
  int currColorChangerClr;
  Ref<Node> loInst;
  std::vector<Layer> layers;
  HitMark m_mark;
  std::set<const Square*> squaresHitCurrFall;
  bool m_fullyCollected = false;
};

}  // namespace Quindle
