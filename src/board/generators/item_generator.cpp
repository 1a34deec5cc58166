/*
 * Turns the hits on a group of cells into stages of one animated object, and takes that object off
 * the board when it is destroyed. CreateInstance must come before any hit, since it makes the
 * object and finds the cells. A pass then runs ProcessSquaresHit, the end of the object's clip
 * arrives in OnStageAnimCompleted, and Collect frees the cells and tells the board. The state
 * FullyCollected guards against a second collection.
 */
#include "board/generators/item_generator.h"

#include "board/cells/square.h"
#include "board/generators/item_generator_manager.h"
#include "board/layout/depths.h"
#include "board/level_view.h"
#include "board/model/level_text.h"

namespace Quindle {

// The template is bound first, as its spans size the footprint and its stage count bounds the
// start stage: 4 stages allow 0 to 3.
ItemGenerator::ItemGenerator(int c, int r, int prefabIndx, int startAtStage)
    : prefab(TemplateAt(ItemGeneratorPrefabs(), prefabIndx)),
      footprint(c, r, prefab.colSpan, prefab.rowSpan),
      startAtStage(LevelText::RequireInRange(startAtStage, 0, prefab.stages - 1, "start stage")) {}

ItemGenerator::~ItemGenerator() {
  if (igInst) igInst->callbackOnStageAnimCompleted = nullptr;
}

void ItemGenerator::CreateInstance() {
  // The object comes first, because UpdateSquaresList reads its type.
  igInst = ItemGeneratorManager::CreateInstance(prefab, startAtStage);
  UpdateSquaresList();
  footprint.MakeTappable(footprint.Place(igInst->GetNode(), Depths::OBSTACLE));
  igInst->callbackOnStageAnimCompleted = [this](bool bAllTargetsReached) { OnStageAnimCompleted(bAllTargetsReached); };
}

void ItemGenerator::UpdateSquaresList() {
  footprint.UpdateSquaresList();
  if (const SquareTypes kind = SquareTypeOf(igInst->type); kind != SquareTypes::NONE) footprint.SetType(kind);
}

Routine ItemGenerator::ProcessSquaresHit(const SquaresHit& squaresHit) {
  const LevelView& board = *LevelView::inst();
  // A cell counts once per combo of an operation. OnBoosterUsed sets both numbers to -1, so the
  // next pass forgets the marks.
  if (lastProcessedPlayerOp != board.playerOpID || lastProcessedCombo != board.combo) squaresHitCurrFall.clear();
  if (IsFullyCollected()) co_return;
  int nHits = 0, nHitsPowerup = 0;
  for (const Square* square : footprint.Squares()) {
    const std::optional<SquareHit> hit = squaresHit.Find(*square);
    if (!hit || squaresHitCurrFall.contains(square) || (igInst->hitByPowerupOnly && !hit->byPowerup)) continue;
    squaresHitCurrFall.insert(square);
    ++nHits;
    nHitsPowerup += hit->byPowerup;
  }
  if (nHits == 0 || !ProcessHits_MultiLayer(nHits, nullptr, nHitsPowerup)) co_return;
  lastProcessedPlayerOp = lastProcessedPlayerOpPersist = board.playerOpID;
  lastProcessedCombo = board.combo;
  // Copied now, as the object may be gone after the wait.
  const float refillDelay = igInst->refillDelay;

  co_await Until{[this] { return !igInst || !igInst->IsProcessing(); }};
  if (igInst && igInst->IsDestroyed() && !IsFullyCollected()) {
    Collect(refillDelay);
    co_await Seconds{refillDelay};
  } else {
    co_await NextFrame{};
  }
}

bool ItemGenerator::ProcessHits_MultiLayer(int nHits, const std::vector<int>* matchColors, int nHitsPowerup) {
  if (!igInst->ProcessHits(nHits, matchColors, nHitsPowerup)) return false;
  state = eState::PartiallyCollected;
  return true;
}

void ItemGenerator::OnStageAnimCompleted(bool bAllTargetsReached) {
  if (!igInst->AllStagesCompleted()) return;
  // An unfinished goal starts another round while items are left; otherwise a destructible object
  // goes, and one that is not stays at its last stage.
  if (!bAllTargetsReached && !igInst->AllItemsDispensed()) {
    igInst->Restart();
  } else if (igInst->destructible) {
    igInst->StartDestruct();
  }
  LevelView::inst()->itemGeneratorManager.OnIGStageAnimCompleted(*this, bAllTargetsReached);
}

bool ItemGenerator::ClearIfDestroyed() {
  if (IsFullyCollected() || !igInst || !igInst->IsDestroyed()) return false;
  Collect(0);
  return true;
}

void ItemGenerator::Collect(float refillDelay) {
  LevelView& board = *LevelView::inst();
  state = eState::FullyCollected;
  board.itemGeneratorManager.OnIGCollected();
  // Read before the cells become EMPTY, for the board is told the old kind.
  const SquareTypes kind = footprint.Squares().front()->type;
  // The closure holds the object and not the generator, so a delayed call does not depend on the
  // generator still existing.
  const auto leave = [object = igInst, kind, &board] {
    if (object) object->GetNode().Destroy();
    board.OnItemGeneratorDestroyed(kind);
  };
  if (refillDelay > 0) {
    board.SetSquaresType(footprint.Squares(), SquareTypes::EMPTY, refillDelay);
    return board.CallLater(refillDelay, leave);
  }
  // The cascade that follows at once must find them free.
  footprint.SetType(SquareTypes::EMPTY);
  leave();
}

bool ItemGenerator::WasHitInCurrentPlayerOp(bool bExcludeBooster) const {
  return (bExcludeBooster ? lastProcessedPlayerOp : lastProcessedPlayerOpPersist) == LevelView::inst()->playerOpID;
}

std::optional<int> ItemGenerator::HasPendingTarget(TargetType type) const {
  constexpr int MATCHES_FOR_AN_INGREDIENT = 10;
  if (IsFullyCollected()) return std::nullopt;
  // The first open item of that type decides: an itemLayer of 2 gives 3 matches, while a direct
  // collect gives 0, which still counts as pending.
  for (const GeneratedItem& item : igInst->itemsGenerated) {
    if (item.bTargetReached || item.targetType != type) continue;
    if (item.itemType == ItemsTypes::INGREDIENT) return MATCHES_FOR_AN_INGREDIENT;
    return item.itemType == ItemsTypes::DIRECT_COLLECT ? 0 : item.itemLayer + 1;
  }
  return std::nullopt;
}

void ItemGenerator::GetSqHit(Vec2 mousePos, Ref<Square>& sq) const {
  if (prefab.colSpan > 1 || prefab.rowSpan > 1) footprint.GetSqHit(mousePos, sq);
}

}  // namespace Quindle
