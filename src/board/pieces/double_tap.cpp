/*
 * The first press starts a timer, and a second one on the same piece within the period fires the
 * callback.
 */
#include "board/pieces/double_tap.h"

#include "board/level_view.h"
#include "board/pieces/item.h"

namespace Quindle {

void DoubleTap::OnMouseDown(Item* item) {
  if (!bStarted) {
    bStarted = true;
    lastItem = item;
    timeStarted = Time::RealNow();
  } else if (!item || item != lastItem) {
    // A press on another piece only ends the wait; that piece needs two further presses.
    Reset();
  } else if (Time::RealNow() - timeStarted < LevelView::inst()->DoubleTapPeriod) {
    doubleTappedCallback(*item);
  }
}

void DoubleTap::Update() {
  if (bStarted && Time::RealNow() - timeStarted > LevelView::inst()->DoubleTapPeriod) Reset();
}

void DoubleTap::Reset() {
  bStarted = false;
  lastItem = nullptr;
  timeStarted = 0;
}

}  // namespace Quindle
