// The pointer and the back key during a level: a press goes to the chosen booster, or starts the drag of a piece.
#pragma once

#include "board/pieces/double_tap.h"
#include "core/vocabulary/boost_type.h"

namespace Quindle {

class LevelManager;
class Square;

class LevelInput {
 public:
  explicit LevelInput(LevelManager& level);

  void Update();
  // Sets a powerup off where it stands, for a move.
  void OnDoubleTap(Item& item);

  static bool FTUEAllowsTap(Square& square);
  static bool FTUEAllowsDoubeTap(Square& square);

  float doubleTabDestroyFallDelay = 0.5f;

 private:
  void AnswerBackKey();
  void Press();
  void PressCell(Ref<Square> square, BoostType booster);
  void PressPiece(Item& item, BoostType booster);
  void EndDrag();

  LevelManager& m_level;
  DoubleTap doubleTap;
  Ref<Item> m_pressed;
};

}  // namespace Quindle
