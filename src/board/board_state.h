// What the board, the match engine and the level share while a level runs. LevelView holds one of each.
#pragma once

#include <vector>

#include "board/blast.h"
#include "core/vocabulary/game_state.h"
#include "core/vocabulary/player_skill_level.h"
#include "platform/base/color.h"
#include "platform/base/ref.h"

namespace Quindle {

class Item;

struct BoardState {
  // Only the level's own setter changes it, since every state has an action on entry.
  GameState GameStatus = GameState::Map;
  int Limit = 30;  // moves or seconds left
  PlayerSkillLevel playerSkillLevel = PlayerSkillLevel::SL_3;

  // Cells, walls, large obstacles and special pieces take one hit per (moveID, combo); generators one per
  // (playerOpID, combo).
  int moveID = 0;
  int playerOpID = 0;
  int combo = 0;

  bool dragBlocked = false;
  bool bFallDownInProgress = false;
  bool bWaitingToStartFall = false;
  bool bBoostAnimationActive = false;
  Ref<Item> lastDraggedItem;
  Ref<Item> lastSwitchedItem;

  int nItemsWaitingDestroy = 0;
  int nSquaresWaitingDestroy = 0;
  int nCollectiblesFlying = 0;
  int nIngredientsFlying = 0;
  bool itemsHided = false;

  // While set, only pieces that have just entered may join a group.
  bool onlyFalling = false;
  // Every piece that Square::FindMatchesAround has visited since the whole-board search last cleared this.
  std::vector<Ref<Item>> countedSquares;

  // While one of these is set, the cells' fall neighbours are out of date.
  bool bPartitionDestroyed = false;
  bool bObstacleDestroyed = false;
  bool bItemGeneratorDestroyed = false;

  bool thrivingBlockDestroyed = false;
  int TargetBlocks = 0;  // block layers left
  int lastRandColor = 0;
  int nPlusNItemsGenerated = 0;
};

struct BoardTuning {
  float squareWidth = 1.2f;
  float squareHeight = 1.2f;

  float itemSwapSpeed = 5;  // legs a second
  float itemSwapScale1 = 1.4f;
  float itemSwapScale2 = 0.6f;
  float boostHandSwapDelay = 0.5f;
  bool alwaysDetonateRainbowOnSwitch = true;
  float DoubleTapPeriod = 0.5f;

  float itemFallInitSpeed = 10;
  float itemFallInitSpeedPreWin = 10;
  float itemFallAcceleration = 20;
  float itemFallAlphaTweenTime = 0.1f;
  bool makeHardExcludeTargetCol = true;

  bool bStepConveyorsIndividually = true;
  float ConveyorCheckStepingDelay = 0.1f;
  bool largeObstacleCollectOneAtATime = false;

  bool bDoubleBlockRenderOnlyOneLayer = true;
  bool bSolidBlockRenderOnlyOneLayer = true;
  bool bWireBlockRenderOnlyOneLayer = true;
  bool bUsingItemExplB = true;
  int sortingOrderCollectable = 10;
  Vec2 ingredientCollectSpeedRange{0.4f, 0.6f};

  float sqHighlightFadeDuration = 0.3f;
  float sqHighlightDuration = 1;
  Color sqHighlightColorCreate{0.8f, 0.8f, 0, 1};
  Color sqHighlightColorDestroy{0.8f, 0.8f, 0.8f, 1};
  Color sqHighlightStartColor{1, 1, 1, 0};
  bool sqHighlightSyncWithBlast = true;

  int scoreForBlock = 100;
  int scoreForWireBlock = 100;
  int scoreForSolidBlock = 100;
  int scoreForThrivingBlock = 100;
  int scoreForHiddenObject = 100;
  // By piece colour.
  std::vector<Color> scoresColors{Color::Hex(0xff5a6e), Color::Hex(0xff9a2e), Color::Hex(0xffdf3d),
                                  Color::Hex(0x74dd3c), Color::Hex(0x4fb4ff), Color::Hex(0xc374ff)};

  // A kind without a record hits at once; of two records for one kind the first holds.
  std::vector<BlastData> blastData;
};

}  // namespace Quindle
