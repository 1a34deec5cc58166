/*
 * Drives the board from a disturbance back to rest. FindMatches starts FallingDown, which
 * alternates FallStep and MatchStep until a quiet pass finds nothing waiting to act; IdleTail then
 * runs the closing checks and unblocks dragging. The board's bFallDownInProgress keeps a second
 * run from starting, and m_stepDestroyed carries MatchStep's result to the loop. FallPlanner does
 * the moving and CombineManager the matching, both on the same board model.
 */
#include "match/cascade/cascade.h"

#include <algorithm>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"

namespace Quindle {
namespace {

bool HasPendingKind(const Item* item) { return item && item->nextType != ItemsTypes::NONE; }

}  // namespace

Cascade::Cascade(MatchEngine& engine) : m_engine(engine) { Role<ICascade>::Take(*this); }

void Cascade::FindMatches() {
  if (!m_engine.board.bFallDownInProgress) m_engine.board.StartRoutine(FallingDown());
}

std::vector<ItemList> Cascade::DetectGroups() {
  std::vector<ItemList> combinedItems = m_engine.combineManager.GetCombine(false);
  // The combo grows once for a detection that finds something, however many groups it returns.
  // With combo at 0, two groups found together play sound 0 and leave it at 1.
  if (!combinedItems.empty()) SoundBase::PlayComboSound(m_engine.board.combo++);
  return combinedItems;
}

void Cascade::CombineAndDestroy() {
  for (const ItemList& group : DetectGroups()) {
    for (const Ref<Item>& item : group) item->DestroyItem({.showScore = true});
  }
}

Routine Cascade::FindMatchDelay() {
  co_await Seconds{0.2f};
  FindMatches();
}

Routine Cascade::FindMatchesPostAllDestroy(float delay) {
  m_engine.board.bWaitingToStartFall = true;
  co_await Seconds{delay};
  co_await Until{[this] { return AreAllHitsFinished(); }};
  FindMatches();
  m_engine.board.bWaitingToStartFall = false;
}

Routine Cascade::FallingDown() {
  LevelView& board = m_engine.board;
  board.dragBlocked = board.bFallDownInProgress = true;
  m_engine.ai.allowShowTip = false;
  m_engine.ai.OnMove();
  co_await AwaitSwapPowerup();

  for (;;) {
    co_await NextFrame{};
    co_await FallStep();
    co_await MatchStep();
    if (m_stepDestroyed || AreObstaclesProcessing()) continue;

    co_await Seconds{fallDownWFS_07};
    // One branch runs for each quiet pass: the waiting routine first, else a conveyor step, and
    // after either the loop falls and matches again. With neither, a hit still pending also sends
    // it round. The exchange empties m_postFall beforehand, so the routine can queue a successor.
    if (m_postFall) {
      co_await std::exchange(m_postFall, {});
    } else if (board.GameStatus != GameState::PreWinAnimations && board.conveyorManager.IsStepPending()) {
      co_await board.conveyorManager.StepConveyors();
    } else if (AreAllHitsFinished()) {
      break;
    }
  }
  IdleTail();
}

Routine Cascade::AwaitSwapPowerup() {
  LevelView& board = m_engine.board;
  // Read before the frame passes. When a powerup is forming, both swapped pieces are forgotten
  // after the wait, so later groups of this cascade place theirs at the median piece; otherwise
  // they stay set and ChoosePowerupPiece can still pick one.
  const bool forming = HasPendingKind(board.lastDraggedItem) || HasPendingKind(board.lastSwitchedItem);
  co_await NextFrame{};
  if (!forming) co_return;
  co_await Until{[&board] { return board.IsAllDestoyFinished(); }};
  co_await Seconds{fallDownWFS_03};
  board.lastSwitchedItem = board.lastDraggedItem = nullptr;
}

Routine Cascade::FallStep() {
  LevelView& board = m_engine.board;
  FallPlanner& planner = m_engine.fallPlanner;
  // A hit can set off another during the pause, and no piece may fall while it is breaking.
  do {
    co_await Until{[&board] { return board.IsAllDestoyFinished(); }};
    co_await Seconds{fallDownWFS_05};
  } while (!board.IsAllDestoyFinished());
  if (board.hiddenObjectManager.CheckIfHiddenObjectsRevealed()) co_await Seconds{fallDownWFS_06};

  planner.UpdateFallSqReferences();
  // Planning already puts the pieces into their final cells in the model and creates the new ones,
  // so colours are generated after it and before the animation starts.
  planner.ComputeFallPaths();
  m_engine.refill.GenColorForNewItems();
  co_await NextFrame{};
  planner.AnimateItemsAlongPaths();
  co_await Until{[&planner] { return planner.AllAnimateItemsAlongPathsFinished(); }};
}

Routine Cascade::MatchStep() {
  CheckIngredient();
  const std::vector<ItemList> groups = DetectGroups();
  for (const ItemList& group : groups) {
    for (const Ref<Item>& item : group) {
      // The pause is per piece, so two powerups in a group cost 0.2 s by default. A piece may go
      // during it, hence the second test.
      if (item && item->currentType != ItemsTypes::NONE) co_await Seconds{fallDownWFS_02};
      if (item) item->DestroyItem({.showScore = true});
    }
  }
  if (!groups.empty()) co_await Seconds{fallDownWFS_09};

  // Emptied before the loop, so that a piece added to destroyAnyway during these destructions is
  // kept for the next step.
  const ItemList leaving = std::exchange(destroyAnyway, {});
  for (const Ref<Item>& item : leaving) {
    if (item) item->DestroyItem({.showScore = true, .explEffect = true});
  }
  if (!leaving.empty()) co_await Seconds{fallDownWFS_10};
  m_stepDestroyed = !groups.empty() || !leaving.empty();
}

void Cascade::CheckIngredient() {
  for (const Ref<Square>& collector : m_engine.board.collectorSquares) {
    if (collector->item && collector->item->currentType == ItemsTypes::INGREDIENT &&
        collector->DestroyWillRemoveItem()) {
      destroyAnyway.push_back(collector->item);
    }
  }
}

void Cascade::IdleTail() {
  LevelView& board = m_engine.board;
  // Asked afresh at each use, so a status that changes partway through the tail governs the steps
  // after it.
  const auto playing = [&board] { return board.GameStatus == GameState::Playing; };
  m_engine.thriving.OnBoardStill();
  if (playing() && !board.IsCollectableFlying()) m_engine.host.CheckWinLose();
  if (playing() && board.combo >= gratzMinComboDepth) m_engine.host.ShowGratzWord();
  if (board.playerOpID > 0) board.largeObstacleManager.UpdateColorChangerLayers();
  CheckItemsPositionsAndUpdateColor();

  board.dragBlocked = false;
  if (playing()) {
    m_engine.ai.allowShowTip = true;
    m_engine.ai.CheckPossibleCombines();
  }
  // The marks name a move and a combo, and a booster can start another cascade in the same move.
  board.combo = 0;
  for (const Ref<Square>& square : board.LC->squaresArray) square->ClearLastHitMoveID();
  // Until this line FindMatches does nothing. OnFallComplete comes after it, so a cascade asked
  // for from there can start.
  board.bFallDownInProgress = false;
  board.itemGeneratorManager.OnFallComplete();
}

void Cascade::CheckItemsPositionsAndUpdateColor() {
  const int operation = m_engine.board.playerOpID;
  // The exchange yields the operation of the previous call. Two rests in operation 3 therefore
  // snap the pieces twice but update the layers once; the initial -1 makes operation 0 count as
  // new.
  const bool firstInOperation = std::exchange(lastItemClrUpdatePlayerOpID, operation) != operation;
  for (const Ref<Item>& item : m_engine.queries.GetItems()) {
    item->SnapToSquare();
    if (firstInOperation) item->UpdateColorChangerLayers(operation > 0, false);
  }
}

bool Cascade::IsAllItemsFallDown() const {
  if (m_engine.board.GameStatus == GameState::PreWinAnimations && !bPreWinAnimWaitForFallDown) return true;
  return std::ranges::none_of(m_engine.board.LC->squaresArray, [](const Ref<Square>& square) {
    return square && square->item && square->item->falling;
  });
}

bool Cascade::IsIngredientFalling() const {
  return m_engine.board.GameStatus == GameState::PreWinAnimations ||
         std::ranges::any_of(m_engine.queries.GetItems(), [](const Ref<Item>& item) {
           return item->falling && item->currentType == ItemsTypes::INGREDIENT;
         });
}

bool Cascade::AreObstaclesProcessing() const {
  return m_engine.board.largeObstacleManager.IsProcessing() || m_engine.board.itemGeneratorManager.IsProcessing();
}

bool Cascade::AreAllHitsFinished() const { return m_engine.board.IsAllDestoyFinished() && !AreObstaclesProcessing(); }

}  // namespace Quindle
