/*
 * Waits, searches and shows in separate routines that pass the found move on through members.
 * CheckPossibleCombines starts TimedSearch, which calls IsMovePossible once the board is at rest;
 * a move found goes through ProcessMoveDataTip into nextMoveItems, tipOSq, tipXSq and vDirection,
 * and a board without one goes to NoMatches. CreateHintBorder and showTipCor then wait side by
 * side on MayShow and GetHintDelay. ClearHintBorder has to stop both before those members change.
 */
#include "match/hints/ai.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/cells/outline.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "match/match_engine.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"

namespace Quindle {
namespace {

constexpr float BORDER_DEPTH = -0.15f;
constexpr float BORDER_FADE_TIME = 0.3f;

// The lambda holds only a view of the sprite name, so that text must outlive the prefab; the
// callers here pass literals.
Prefab BorderPiece(std::string_view sprite) {
  return {"HintBorder", [sprite](Node& root) {
            root.SetLocalDepth(BORDER_DEPTH).SetAlpha(0).Add<SpriteRenderer>(sprite);
            Tween::Alpha(root, 1, BORDER_FADE_TIME);
          }};
}

const char* MoveTrigger(Coord direction) {
  if (direction == Step::LEFT) return "hintMoveL";
  if (direction == Step::RIGHT) return "hintMoveR";
  if (direction == Step::UP) return "hintMoveU";
  return direction == Step::DOWN ? "hintMoveD" : "tip";
}

bool TakesInput(const LevelView& board) { return !board.dragBlocked && !board.IsCollectableFlying(); }

}  // namespace

bool AI::IsMovePossible(bool bShowTip) {
  ClearHintBorder();
  nextMoveItems.clear();
  if (m_engine.queries.GetItems().empty()) return true;
  const std::optional<MoveData> move = FindBestMove(m_engine.queries.Snapshot());
  if (move) ProcessMoveDataTip(*move, bShowTip);
  return move.has_value();
}

void AI::ProcessMoveDataTip(const MoveData& md, bool bShowTip) {
  showCount = 0;
  tipXSq = md.xSq;
  tipOSq = md.oSq;
  vDirection = md.direction;
  for (const Coord at : md.items) nextMoveItems.emplace_back(m_engine.queries.ItemAt(at));
  if (!bShowTip || m_engine.host.IsTutorialStepPending()) return;
  if (nextMoveItems.size() > 1) corCreateHintBorder = StartRoutine(CreateHintBorder());
  showTip();
}

void AI::CheckPossibleCombines() {
  corCheckPossibleCombines.Stop();
  corCheckPossibleCombines = StartRoutine(TimedSearch());
}

Routine AI::TimedSearch() {
  const LevelView& board = m_engine.board;
  co_await Seconds{hintDelay01};
  if (!allowShowTip) co_return;
  // A snapshot taken in mid-fall could lack a move that the settled board has, and NoMatches would
  // be called for nothing.
  while (board.GameStatus != GameState::Playing || !TakesInput(board) || board.bFallDownInProgress)
    co_await NextFrame{};
  if (!IsMovePossible(true)) m_engine.reshuffle.NoMatches();
}

void AI::showTip() {
  corShowTip.Stop();
  corShowTip = StartRoutine(showTipCor());
}

Routine AI::showTipCor() {
  for (;; ++showCount) {
    while (!MayShow()) co_await EndOfFrame{};
    co_await Seconds{GetHintDelay()};
    for (const Ref<Item>& item : nextMoveItems) {
      if (item) item->anim->SetTrigger(CoordOf(*item->square) == tipOSq ? MoveTrigger(vDirection) : "tip");
    }
    co_await NextFrame{};
  }
}

Routine AI::CreateHintBorder() {
  while (!MayShow()) co_await EndOfFrame{};
  co_await Seconds{GetHintDelay()};
  // The cells that the match will cover once the move is made.
  std::vector<Coord> tmpSqArr;
  for (const Ref<Item>& item : nextMoveItems) {
    // The dragged piece leaves this cell, so the outline skips it and takes in its target tipXSq
    // instead.
    if (item && CoordOf(*item->square) != tipOSq) tmpSqArr.push_back(CoordOf(*item->square));
  }
  if (tipXSq) tmpSqArr.push_back(*tipXSq);
  goSqBorders = CreateOutline(
      {BorderPiece("board/hint/straight"), BorderPiece("board/hint/convex"), BorderPiece("board/hint/concave")},
      [&tmpSqArr](const Square& square) { return std::ranges::count(tmpSqArr, CoordOf(square)) > 0; });
}

void AI::ClearHintBorder() {
  corShowTip.Stop();
  corCreateHintBorder.Stop();
  for (const Ref<Node>& piece : std::exchange(goSqBorders, {})) {
    if (piece) piece->Destroy();
  }
}

void AI::OnMove() {
  ClearHintBorder();
  for (const Ref<Item>& item : nextMoveItems) {
    // A piece that is breaking must play its clip to the end.
    if (!item || item->Destroying()) continue;
    // A trigger still waiting could start the wiggle again after the clip is reset.
    item->anim->ResetTrigger("tip");
    item->anim->Play("New State");
  }
}

float AI::GetHintDelay() const {
  // showCount rises after each round of wiggles, so with the default delay of 3 and base of 2 the
  // waits run 3, 6, 12 seconds.
  return hintDelay02 * (bUseExponentialBackoff ? std::pow(exponentialBackoffBase, static_cast<float>(showCount)) : 1);
}

void AI::Hold(bool held) {
  if (std::exchange(m_held, held) == held) return;
  // A timed search under way is not stopped here; MayShow holds back whatever it finds until the
  // hold ends.
  if (held) return OnMove();
  if (allowShowTip) CheckPossibleCombines();
}

bool AI::MayShow() const { return allowShowTip && !m_held && TakesInput(m_engine.board); }

}  // namespace Quindle
