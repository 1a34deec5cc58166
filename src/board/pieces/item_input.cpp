// The part of Item that turns a drag into a swap.
#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "platform/input/input.h"

namespace Quindle {

Vec2 Item::GetMousePosition() { return Input::PointerWorldPosition(); }

void Item::BeginDrag() {
  dragThis = true;
  mousePos = GetMousePosition();
  deltaPos = Vec2(0);
  // A routine left from an earlier press is stopped, so that two don't follow the pointer at once.
  m_drag.Stop();
  m_drag = StartRoutine(FollowDrag());
}

Routine Item::FollowDrag() {
  const BoardState& board = *LevelView::inst();
  while (dragThis && switchDirection == Vec2(0)) {
    // A held piece is let go when the board moves on without the player: a reshuffle, or the end of the time.
    if (board.dragBlocked || board.GameStatus != GameState::Playing) {
      ResetDrag();
    } else {
      SwitchDirection(mousePos - GetMousePosition());
    }
    co_await NextFrame{};
  }
}

void Item::ReleaseDrag() {
  // A direction that is set means that the swap has begun, and a release must not clear its
  // neighbour and partner.
  if (switchDirection == Vec2(0)) ResetDrag();
}

void Item::ResetDrag() {
  dragThis = false;
  switchDirection = Vec2(0);
  neighborSquare = nullptr;
  switchItem = nullptr;
}

void Item::SwitchDirection(Vec2 delta) {
  deltaPos = delta;
  const Vec2 distance = glm::abs(delta);
  if (distance.x <= minSwipeDelta && distance.y <= minSwipeDelta) return;

  // A pointer moved from (2, 1) to (2.5, 1) gives a delta of (-0.5, 0): longer than 0.3 with sign
  // -1, so the right neighbour is taken. With equal distances neither branch picks one.
  if (distance.x > distance.y) {
    switchDirection.x = glm::sign(delta.x);
    neighborSquare = delta.x > 0 ? square->sqLeft : square->sqRight;
  } else if (distance.x < distance.y) {
    switchDirection.y = glm::sign(delta.y);
    neighborSquare = delta.y > 0 ? square->sqBelow : square->sqAbove;
  }
  // A swipe over the edge, or while pieces are still being generated, ends the drag, and the
  // player has to press again.
  if (!neighborSquare || !LevelView::inst()->itemGeneratorManager.IsProcessingFullyCompleted()) return ResetDrag();

  switchItem = neighborSquare->item;
  if (switchItem ? neighborSquare->CanGoOut() : neighborSquare->CanGoInto()) {
    StartRoutine(Switching());
  } else {
    ResetDrag();
  }
}

bool Item::FTUEAllowsSwap(Square& sq1, Square& sq2) {
  const Ref<IBoardTutorial>& tutorial = Role<IBoardTutorial>::Get();
  // The tutorial is asked only when both cells have a piece; a swap with an empty cell is allowed.
  return !tutorial || !sq1.item || !sq2.item || tutorial->FTUEAllowsSwap(sq1, sq2);
}

}  // namespace Quindle
