#include "board/generators/item_generator.h"

#include "board/cells/square.h"
#include "board/layout/depths.h"
#include "board/level_view.h"
#include "board/model/level_text.h"

namespace Quindle {

ItemGenerator::ItemGenerator(int c, int r, int prefabIndx, int startAtStage)
    : prefab(TemplateAt(ItemGeneratorPrefabs(), prefabIndx)),
      footprint(c, r, prefab.colSpan, prefab.rowSpan),
      m_squareType(static_cast<SquareTypes>(static_cast<int>(SquareTypes::ItemGen_01) + prefabIndx)),
      startAtStage(LevelText::RequireInRange(startAtStage, 0, prefab.stages - 1, "start stage")) {}

void ItemGenerator::CreateInstance() {
  Node& node = footprint.Place("ItemGenerator_" + EnumName(m_squareType), Depths::OBSTACLE);
  footprint.SetType(m_squareType);
  prefab.layout(node);
  igInst = node.Get<ItemGeneratorPrefab>();
  igInst->InitAtStage(startAtStage);
}

bool ItemGenerator::ProcessSquaresHit(const SquaresHit& squaresHit) {
  const LevelView& board = *LevelView::THIS();
  if (lastProcessedPlayerOp != board.playerOpID || lastProcessedCombo != board.combo) squaresHitCurrFall.clear();
  bool hit = false, byPowerup = false;
  for (const Square* square : footprint.Squares()) {
    const SquareHit* found = squaresHit.Find(*square);
    if (!found || (igInst->hitByPowerupOnly && !found->byPowerup) || !squaresHitCurrFall.insert(square).second)
      continue;
    hit = true;
    byPowerup |= found->byPowerup;
  }
  if (!hit || !igInst->ProcessHits(byPowerup)) return false;
  lastProcessedPlayerOp = lastProcessedPlayerOpPersist = board.playerOpID;
  lastProcessedCombo = board.combo;
  return true;
}

bool ItemGenerator::ClearIfDestroyed(float refillDelay) {
  if (!igInst || !igInst->IsDestroyed()) return false;
  LevelView& board = *LevelView::THIS();
  std::exchange(igInst, nullptr)->GetNode().Destroy();
  const auto free = [this, &board] {
    footprint.SetType(SquareTypes::EMPTY);
    board.OnItemGeneratorDestroyed(m_squareType);
  };
  refillDelay > 0 ? board.CallLater(refillDelay, free) : free();
  return true;
}

bool ItemGenerator::WasHitInCurrentPlayerOp() const {
  return lastProcessedPlayerOpPersist == LevelView::THIS()->playerOpID;
}

std::optional<int> ItemGenerator::HasPendingTarget(TargetType type) const {
  constexpr int MATCHES_FOR_AN_INGREDIENT = 10;
  if (IsFullyCollected()) return std::nullopt;
  for (const GeneratedItem& item : igInst->itemsGenerated) {
    if (item.bTargetReached || item.Target() != type) continue;
    if (item.itemType == ItemsTypes::INGREDIENT) return MATCHES_FOR_AN_INGREDIENT;
    return item.itemType == ItemsTypes::DIRECT_COLLECT ? 0 : item.itemLayer + 1;
  }
  return std::nullopt;
}

}  // namespace Quindle
