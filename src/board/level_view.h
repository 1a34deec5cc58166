// The board of the level in play: its model, cells, mechanics and shared state. It is the base of the level
// controller, lives as long as the level's scene, and hosts the routines that outlast a piece or a cell.
//
// To bring a board up: set GameField, then InitLevelConfig, Initialize, ReadLevel, GenerateLevel, GenerateOutlineNew.
// Cells and pieces are all children of GameField, so their local positions compare.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_state.h"
#include "board/board_templates.h"
#include "board/effects/explosion_pools.h"
#include "board/generators/item_generator_manager.h"
#include "board/hidden/hidden_object_manager.h"
#include "board/links/conveyor_manager.h"
#include "board/links/partition_manager.h"
#include "board/links/portal_manager.h"
#include "board/model/level_config.h"
#include "board/obstacles/large_obstacle_manager.h"
#include "platform/scene/node.h"

namespace Quindle {

class LevelView : public Component, public BoardState, public BoardTuning, public BoardTemplates {
 public:
  // How to place one part of a belt.
  struct SpriteData {
    Prefab prefab;
    float localRotation = 0;
    Vec2 localScale{1};
  };

  LevelView();

  // None until Initialize, and once the level's scene is gone.
  static const Ref<LevelView>& inst() { return s_inst; }

  void InitLevelConfig(bool inPlayer);
  void Initialize();
  // Reads the text into LC, Limit and the six managers. Throws LevelFormatError, and then changes nothing.
  void ReadLevel(std::string_view text, int levelNumber);

  // Building

  void GenerateLevel();
  void GenerateOutlineNew();
  // With `type` NONE the record's obstacle. During play there is no record and the type is THRIVING.
  void CreateObstacles(const SquareBlocks* sqBlock, Square& square, SquareTypes type);
  Node& AddPartition(Square& square, Sprite sprite, const Prefab& prefab);
  // Keyed by the names of a part's two directions, joined by "_".
  const SpriteData& GetConveyorPartSpriteData(const std::string& key) const;
  Sprite GetPortalTexture(PortalGraphicType type) const;
  // The first template of that cell kind, 0 when there is none.
  static int GetLargeObstaclePrefabIndx(SquareTypes type);
  static int GetItemGeneratorPrefabIndx(SquareTypes type);

  // Cells

  // None outside the grid, unless `safe` clamps the position into it.
  Ref<Square> GetSquare(int col, int row, bool safe = false) const;
  static bool IsSquarePlayable(const Square* square);
  int GetTotalPlayableSquares() const { return totalPlayableSquares; }
  void UpdateTopMostSquareRows();
  int GetRowForTopmostSquareInCol(int col) const { return topmostSquareRows.at(col); }
  void SetSquaresType(std::vector<Ref<Square>> squares, SquareTypes type, float delay);
  void UpdateBreakablePartition(Partition& part, Square& sq);
  void OnPartitionDestroyed() { bPartitionDestroyed = true; }
  void OnObstacleDestroyed(SquareTypes) { bObstacleDestroyed = true; }
  void OnItemGeneratorDestroyed(SquareTypes) { bItemGeneratorDestroyed = true; }

  // Pieces

  const ItemEditor& GetLevelItem(int col, int row) const { return LC->levelItems.at(LC->IndexOf(col, row)); }
  // The colours that refills can bring at the player's skill level.
  std::vector<int> GetProbableColors() const;
  int ItemPlusNOneInN() const { return LC->oneInN; }
  bool AllPlusNItemsGenerated() const { return nPlusNItemsGenerated >= LC->maxPlusNItems; }
  void OnPlusNItemsGenerated() { ++nPlusNItemsGenerated; }
  int GetLevelItemPlusNIndx(int col, int row) const { return LC->plusNIndices.at(LC->IndexOf(col, row)); }
  int GetIndxForPlusNItem() const;

  // Hits and their effects

  bool IsAllDestoyFinished() const { return nItemsWaitingDestroy <= 0 && nSquaresWaitingDestroy <= 0; }
  bool IsCollectableFlying() const { return nCollectiblesFlying > 0; }
  // Both are null for a kind without a record.
  const BlastData* GetBlastDataFromType(eBlastType type) const;
  const sqDestroyEffectData* GetSqDestroyEffectData(SquareTypes type) const;
  // Fills the pool that bUsingItemExplB selects.
  void BuildExplosionPool() { explosionPools.Build(GetNode(), bUsingItemExplB); }
  Ref<ItemExplB> GetExplBFromPool() { return explosionPools.GetExplBFromPool(); }
  Ref<SpriteRenderer> GetExplFromPool() { return explosionPools.GetExplFromPool(); }

  // Goals

  // Sets every goal's `left` to its count, and fills the panel under targetsRoot if there is one.
  void InitTargets();
  // Of the first goal of that type; -1, or null, when the level has none.
  int GetTargetIndx(TargetType type) const;
  TargetData* GetTarget(TargetType type) const;
  TargetUIData GetTargetUIData(TargetType type) const;
  Sprite GetTargetSprite(TargetType type) const { return GetTargetUIData(type).icon; }
  bool HasIngredientTarget() const;
  static bool IsTargetTypeIngredient(TargetType type);

  std::unique_ptr<LevelConfig> LC;
  Ref<Node> GameField;
  // Its children are the goal slots, each with "tgtAssets/icon", "tgtAssets/count" and "tgtAssets/tick".
  Ref<Node> targetsRoot;
  Vec2 firstSquarePosition{0};
  int totalPlayableSquares = 0;
  std::vector<Ref<Square>> collectorSquares;
  std::vector<int> topmostSquareRows;

  ConveyorManager conveyorManager;
  PartitionManager partitionManager;
  PortalManager portalManager;
  HiddenObjectManager hiddenObjectManager;
  LargeObstacleManager largeObstacleManager;
  ItemGeneratorManager itemGeneratorManager;
  ExplosionPools explosionPools;

 private:
  void InitConveyorPartDirToSpriteDataMap();

  static inline Ref<LevelView> s_inst;

  std::map<TargetType, size_t> targetTypeToUIData;
  std::map<std::string, SpriteData> conveyorPartDirToSpriteData;
  std::map<PortalGraphicType, Sprite> portalGraphicTypeToTexture;
};

}  // namespace Quindle
