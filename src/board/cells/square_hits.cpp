// The part of Square that takes hits and loses layers.
#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "board/pieces/special_item_prefab.h"
#include "core/sound/sound_base.h"
#include "platform/scene/physics.h"

namespace Quindle {
namespace {

bool HoldsSpecialPiece(const Square& square) { return square.item && Item::IsSpecial(square.item->currentType); }

bool IsUnderLargeObject(const Square& square) {
  return Square::IsLargeObstacle(square.type) || Square::IsItemGenerator(square.type);
}

// Ordinary, double and wire blocks do not react to a hit next door; they need a hit of their own.
// A special piece reacts unless wire holds it.
bool FeelsNeighbouringHits(const Square& square) {
  return (HoldsSpecialPiece(square) && square.type != SquareTypes::WIREBLOCK) ||
         square.type == SquareTypes::SOLIDBLOCK || square.type == SquareTypes::THRIVING || IsUnderLargeObject(square);
}

// An entry is none where there is no wall on that side.
std::array<Ref<Partition>, 4> WallsAround(const Square& square) {
  return {square.partitionLeft, square.partitionTop, square.GetPartitionRight(), square.GetPartitionBottom()};
}

// Each neighbour gets this cell as the source of its blast, so its delay is measured from here.
void HitSurroundings(Square& square, int matchClr) {
  for (const Ref<Square>& neighbour : square.GetAll4Neighbours()) {
    if (FeelsNeighbouringHits(*neighbour)) {
      neighbour->DestroyBlock({.matchClr = matchClr, .blastSq = square, .blastType = eBlastType::neighbour});
    }
  }
  for (const Ref<Partition>& wall : WallsAround(square)) LevelView::inst()->partitionManager.BreakPartition(wall);
}

// None for a kind that scores nothing and serves no block goal.
std::optional<int> LayerScore(const BoardTuning& tuning, SquareTypes type) {
  switch (type) {
    case SquareTypes::BLOCK: return tuning.scoreForBlock;
    case SquareTypes::WIREBLOCK: return tuning.scoreForWireBlock;
    case SquareTypes::SOLIDBLOCK: return tuning.scoreForSolidBlock;
    case SquareTypes::THRIVING: return tuning.scoreForThrivingBlock;
    default: return std::nullopt;
  }
}

// The cell must have at least one layer. With two layers, layerIndx is 1 and the cell keeps its
// type; the next call has layerIndx 0, empties the list and may turn the cell EMPTY.
void RemoveTopLayer(Square& square) {
  LevelView& board = *LevelView::inst();
  // Kept from before the change of type below, because the sound and the obstacle count need the
  // kind that was hit.
  const SquareTypes kind = square.type;
  const int layerIndx = static_cast<int>(square.block.size()) - 1;
  const Ref<Node> layer = square.block.back();

  const std::optional<int> score = LayerScore(board, kind);
  if (score) Role<ILevelFlow>::Get()->PopupScore(*score, square.Position(), 0);
  if (kind == SquareTypes::BLOCK) --board.TargetBlocks;
  if (kind == SquareTypes::THRIVING) board.thrivingBlockDestroyed = true;

  // Every layer is built with its own collider, so the layer below already takes taps once this one is gone.
  if (const auto collider = layer->GetInChildren<BoxCollider>()) collider->SetEnabled(false);
  // This is the bottom layer, not the one being removed; the two are the same only when one layer
  // is left. It has to be read before pop_back, which can empty the list.
  Node* collected = score ? square.block.front().Get() : nullptr;
  const bool shown = Role<ILevelTargets>::Get()->CheckCollectedTarget(square, collected, layerIndx);
  SoundBase::PlaySquareDestroySnd(kind, layerIndx);
  if (shown) {
    layer->Destroy();
  } else {
    Fling(*layer);
  }

  square.block.pop_back();
  if (!square.block.empty()) {
    square.block.back()->SetActive(true);
  } else if (!IsUnderLargeObject(square)) {
    // Only a cell that nothing else covers turns EMPTY: a large obstacle or a generator standing over the last
    // layer keeps the cell's kind, or it would lose that cell.
    square.type = SquareTypes::EMPTY;
    board.OnObstacleDestroyed(kind);
  }
  // Called for every kind of layer. The redraw waits for the end of the frame and reads the cell
  // types as they are then.
  board.trwbThriving.OnBlockDestroyed(square);
}

}  // namespace

// The delays are set before the routine starts, because it reads them from the cell and not from
// the hit.
void Square::DestroyBlock(const CellHit& hit) {
  if (type == SquareTypes::UNDESTROYABLE) return;
  UpdateBlastParams(hit.blastSq, hit.blastType);
  StartRoutine(corDestroyBlock(hit));
}

// The delays start from zero, so a hit with no blast type, source or data lands at once. A source
// 3 units away at speed 10 gives a blastDelay of 0.3 seconds, to which the routine adds
// blastDislodgeWait. The speed must not be zero. Calling this during a wait also moves the hit
// that is already waiting.
void Square::UpdateBlastParams(const Square* blastSq, eBlastType blastType) {
  blastDelay = blastDislodgeWait = 0;
  if (blastType == eBlastType::none || !blastSq) return;
  if (const BlastData* blast = LevelView::inst()->GetBlastDataFromType(blastType)) {
    blastDislodgeWait = blast->blastDislodgeWait;
    blastDelay = glm::distance(LocalPosition(), blastSq->LocalPosition()) / blast->speed;
  }
}

Routine Square::corDestroyBlock(CellHit hit) {
  LevelView& board = *LevelView::inst();
  // Counts only the hits still waiting. The decrement comes before the early exit below, so a
  // repeated hit leaves the count balanced too.
  ++board.nSquaresWaitingDestroy;
  const double start = Time::Now();
  // A later blast may change the delay while this one waits.
  while (Time::Now() < start + blastDelay + blastDislodgeWait) co_await FixedStep{};
  --board.nSquaresWaitingDestroy;

  // The colour is taken from the piece now, while it is still there, since the steps below may
  // destroy it.
  if (hit.matchClr == NO_MATCH_COLOR && item) hit.matchClr = item->COLOR;
  // Both managers hear of the hit before the test for an earlier one, so they are told even when
  // this cell ignores the hit.
  board.largeObstacleManager.OnSquareHit(*this, hit.byPowerup, hit.matchClr);
  board.itemGeneratorManager.OnSquareHit(*this, hit.byPowerup, hit.matchClr);
  if (HadAHitInCurrentFall()) co_return;

  // Only special pieces are passed the hit; an ordinary piece is not removed by this routine.
  if (hit.bSendItemHit && HoldsSpecialPiece(*this))
    item->DestroyItem({.matchClr = hit.matchClr, .sendBlockHit = false});
  // The cell is marked before its neighbours are hit, so that a hit coming back from one of them
  // stops at the test above.
  OnHit();
  if (hit.bDestroyNeighbours) HitSurroundings(*this, hit.matchClr);
  if (!block.empty()) RemoveTopLayer(*this);
}

void Square::ClearLastHitMoveID() {
  HitMark::ClearLastHitMoveID();
  if (item && item->siInst) item->siInst->ClearLastHitMoveID();
}

// Clears the marks on the cell and on everything that HitSurroundings reaches, so that hits made
// earlier in the move do not block the next one.
void Square::OnShovelApply() {
  ClearLastHitMoveID();
  for (const Ref<Square>& neighbour : GetAll4Neighbours()) neighbour->ClearLastHitMoveID();
  for (const Ref<Partition>& wall : WallsAround(*this)) {
    if (wall) wall->ClearLastHitMoveComboID();
  }
}

}  // namespace Quindle
