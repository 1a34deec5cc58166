// One large obstacle of the level in play. Its manager owns it.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "board/cells/footprint.h"
#include "board/obstacles/large_obstacle_prefab.h"
#include "core/vocabulary/target_type.h"

namespace Quindle {

class ClipPlayer;

class LargeObstacle : public Object {
 public:
  enum class eState { Init, PartiallyCollected, FullyCollected };

  // Throws LevelFormatError for a number that is out of range.
  LargeObstacle(int c, int r, int prefabIndx, int type, int startAtLayer, int startAtClr);

  void CreateInstance();
  // Finds its cells, and gives them its kind.
  void UpdateSquaresList();
  // Takes the hits on its cells that it accepts; once they finish it, frees its cells. The hits are read before the
  // first wait.
  Routine ProcessSquaresHit(const SquaresHit& squaresHit);
  // One layer for each hit; false when a hit finds no layer of its colours, and no powerup took part.
  bool ProcessHits_MultiLayer(int nHits, const std::vector<int>* matchColors, int nHitsPowerup);
  // One stage for each hit; the last two go together, and send the prize.
  bool ProcessHits_MultiStage(int nHits, const std::vector<int>* matchColors, int nHitsPowerup);
  void OnBoosterUsed() { lastProcessedMove = lastProcessedCombo = -1; }
  // Its layers take its start colour, or the next of the level's colours when the level has not that one.
  void InitColorChanger();
  void UpdateColorChangerLayers(bool bUpdateClr);
  // It then holds no prize.
  void RemoveCollectable();

  bool IsFullyCollected() const { return state == eState::FullyCollected; }
  bool SpansSquare(const Square& sq) const { return !IsFullyCollected() && footprint.Covers(sq); }
  bool MatchesTargetType(TargetType tt) const { return tt == targetType; }
  int LayersLeft() const { return static_cast<int>(layers.size()); }
  // Replaces a cell of it by its covered cell under the pointer, which is in screen pixels.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;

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
  // 0 for a layer that it does not have.
  int GetLayerColor(int iLayer) const;
  int GetLayerIndxWithColor(int clr) const;
  bool Accepts(const SquareHit& hit) const;
  std::optional<Pick> ChooseLayer(const std::vector<int>* matchColors, int nHitsPowerup) const;
  // Off the board: its cells are freed after the template's delay, and then its object goes.
  Routine Collect();
  // False when no goal wants it.
  bool SendToGoal(Pick pick);
  EffectParams EffectOf(Pick pick) const;
  void RemoveLayer(int index);

  int startAtLayer;
  int currColorChangerClr;
  Ref<Node> loInst;
  Ref<ClipPlayer> cAnim;
  std::vector<Layer> layers;
  eState state = eState::Init;
  int lastProcessedMove = -1;
  int lastProcessedCombo = -1;
  std::set<const Square*> squaresHitCurrFall;
};

}  // namespace Quindle
