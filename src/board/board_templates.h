// The pictures and templates that a board is built from. LevelView holds one set.
#pragma once

#include <vector>

#include "board/cells/tiled_region_with_border.h"
#include "board/effects/destroy_effects.h"
#include "board/goals/target_ui_data.h"
#include "board/links/portal_manager.h"
#include "board/prefab.h"

namespace Quindle {

struct BoardTemplates {
  Prefab squarePrefab;
  Sprite squareSprite1;
  Prefab borderStraight;
  Prefab borderCornerConvex;
  Prefab borderCornerConcave;

  Prefab itemPrefab;
  // Indexed by the template numbers of level texts.
  std::vector<Prefab> specialItemPrefabs;

  Prefab blockPrefab;
  Sprite doubleBlock;
  // Their children are the layers, bottom first.
  Prefab wireBlockPrefab;
  Prefab solidBlockPrefab;
  TiledRegionWithBorder trwbUndestroyable;
  TiledRegionWithBorder trwbThriving;
  std::vector<sqDestroyEffectData> sqDestroyEffects;

  Prefab conveyorDownPrefab;
  Prefab conveyorRightDownPrefab;
  Prefab prefabPortalIn;
  Prefab prefabPortalOut;
  std::vector<PortalGraphic> portalTextures;
  Prefab prefabPartitionLeft;
  Prefab prefabPartitionTop;
  // From whole to nearly broken.
  std::vector<Sprite> partitionBreakableSteps;
  Sprite partitionUnbreakable;
  Prefab partitionBreakEffect;

  GameData gameDataAsset;
};

// The game's own set.
BoardTemplates MakeBoardTemplates();

// Registers the board's templates that are loaded by path. LevelView::Initialize calls it.
void RegisterBoard();

}  // namespace Quindle
