/*
 * Runs when the board comes to rest: OnBoardStill decides whether the move has earned a spread,
 * and Spread tries thriving cells in random order until one has a neighbour that CanTakeOver
 * accepts.
 */
#include "match/cascade/thriving_spread.h"

#include <algorithm>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "match/match_engine.h"

namespace Quindle {

void ThrivingSpread::OnBoardStill() {
  LevelView& board = m_engine.board;
  // The move is recorded even when nothing spreads. If a block was destroyed before the first rest
  // of move 5, a second rest in move 5 does not spread either, though thrivingBlockDestroyed was
  // cleared at the first.
  const bool newMove = std::exchange(lastMoveIDThriveAttempted, board.moveID) != board.moveID;
  if (newMove && board.moveID > 0 && !board.thrivingBlockDestroyed) Spread();
  board.thrivingBlockDestroyed = false;
}

void ThrivingSpread::Spread() {
  SquareList thrivingSquares = m_engine.board.LC->squaresArray;
  std::erase_if(thrivingSquares, [](const Ref<Square>& square) { return square->type != SquareTypes::THRIVING; });
  while (!thrivingSquares.empty()) {
    const auto picked = thrivingSquares.begin() + Random::Range(0, static_cast<int>(thrivingSquares.size()));
    for (const Ref<Square>& neighbour : (*picked)->GetAll4Neighbours()) {
      if (!CanTakeOver(*neighbour)) continue;
      m_engine.board.CreateObstacles(nullptr, *neighbour, SquareTypes::THRIVING);
      m_engine.targets.UpdateThrivingTarget();
      SoundBase::PlayOneShot(SoundBase::Clips().thrive);
      return;
    }
    thrivingSquares.erase(picked);
  }
}

bool ThrivingSpread::CanTakeOver(const Square& square) const {
  return square.type == SquareTypes::EMPTY && square.item && square.item->currentType == ItemsTypes::NONE &&
         !square.item->GetPlusNOverlay();
}

}  // namespace Quindle
