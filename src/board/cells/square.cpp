/*
 * Links a cell to its neighbours and walls, creates the piece that stands in it and flashes its
 * highlight. UpdateNeighbourRefs has to run once all cells exist, because the wall and neighbour
 * getters read the links that it stores. At the grid's edge the lists are shorter and the walls
 * null.
 */
#include "board/cells/square.h"

#include "board/level_view.h"

namespace Quindle {
namespace {

std::vector<Ref<Square>> Existing(std::initializer_list<Square*> squares) {
  std::vector<Ref<Square>> existing;
  existing.reserve(squares.size());
  for (Square* square : squares) {
    if (square) existing.emplace_back(square);
  }
  return existing;
}

}  // namespace

void Square::UpdateNeighbourRefs() {
  sqAbove = GetNeighbor(0, -1);
  sqBelow = GetNeighbor(0, 1);
  sqLeft = GetNeighbor(-1, 0);
  sqRight = GetNeighbor(1, 0);
  sqLeftAbove = GetNeighbor(-1, -1);
  sqRightAbove = GetNeighbor(1, -1);
  sqLeftBelow = GetNeighbor(-1, 1);
  sqRightBelow = GetNeighbor(1, 1);
  UpdateFallSqReferences();
}

Ref<Square> Square::GetNeighbor(int deltaCol, int deltaRow) const {
  return LevelView::inst()->GetSquare(col + deltaCol, row + deltaRow);
}

std::vector<Ref<Square>> Square::GetAll4Neighbours() const { return Existing({sqAbove, sqBelow, sqLeft, sqRight}); }

std::vector<Ref<Square>> Square::GetAll8Neighbours() const {
  return Existing({sqAbove, sqBelow, sqLeft, sqRight, sqRightAbove, sqRightBelow, sqLeftAbove, sqLeftBelow});
}

Ref<Partition> Square::GetPartitionBottom() const { return sqBelow ? sqBelow->partitionTop : nullptr; }

Ref<Partition> Square::GetPartitionRight() const { return sqRight ? sqRight->partitionLeft : nullptr; }

// `p` must be one of this cell's own two walls: if it is not the left one, the top one is cleared.
void Square::OnPartitionDestroyed(const Partition& p) {
  (partitionLeft == &p ? partitionLeft : partitionTop) = nullptr;
  LevelView::inst()->OnPartitionDestroyed();
}

// Replaces `item` without looking, so the caller checks that the cell is free. The piece's node is
// a sibling of the cell's, not its child. Any raise above 0 marks the piece as just created.
Ref<Item> Square::GenItem(float raiseToHieght, Item::GenFrom genFrom, float fallDelay, int specifiedCol) {
  const LevelView& board = *LevelView::inst();
  if (IsNone()) return nullptr;
  if (genFrom == Item::GenFrom::LevelItems && board.GetLevelItem(col, row).type == ItemsTypes::EMPTY) return nullptr;

  Node& node = board.itemPrefab.Instantiate(GetNode().Parent());
  node.SetLocalScale(Item::SCALE)
      .SetLocalDepth(Item::fallPosOffset)
      .SetLocalPosition(LocalPosition() + Vec2(0, raiseToHieght));
  item = node.Get<Item>();
  item->square = this;
  item->justCreatedItem = raiseToHieght > 0;
  item->fallDelay = fallDelay;
  item->genFrom = genFrom;
  item->specifiedCol = specifiedCol;
  return item;
}

void Square::Highlight(const Item* itm, bool bCreatedPowerup) {
  if (IsNone()) return;
  const BoardTuning& tuning = *LevelView::inst();
  const float delay = !tuning.sqHighlightSyncWithBlast ? 0 : itm ? itm->blastDelay : blastDelay;
  objCorHighlight.Stop();
  objCorHighlight = StartRoutine(
      corHighlight(delay, bCreatedPowerup ? tuning.sqHighlightColorCreate : tuning.sqHighlightColorDestroy));
}

Routine Square::corHighlight(float delay, Color flash) {
  const BoardTuning& tuning = *LevelView::inst();
  const Ref<SpriteRenderer> renderer = sprHighlight ? sprHighlight : sprite;
  const auto fadeTo = [&](Color color) {
    m_highlightFade = Tween::Tint(*renderer, color, tuning.sqHighlightFadeDuration);
  };
  // The fade runs apart from the routine, so one left over from a stopped highlight would go on
  // tinting the renderer.
  m_highlightFade.Cancel();
  co_await Seconds{delay};
  renderer->color = tuning.sqHighlightStartColor;
  renderer->GetNode().SetActive(true);
  fadeTo(flash);
  // Covers the fade in and the hold: 0.3 + 1 seconds by default, with 0.3 more to fade out.
  co_await Seconds{tuning.sqHighlightFadeDuration + tuning.sqHighlightDuration};
  fadeTo(tuning.sqHighlightStartColor);
  co_await Seconds{tuning.sqHighlightFadeDuration};
  if (sprHighlight) sprHighlight->GetNode().SetActive(false);
}

// Only drops the references; no node is destroyed here, and the cell's type and position stay as
// they are.
void Square::ClearForSqReuse() {
  partitionTop = partitionLeft = nullptr;
  goPartitionTop = goPartitionLeft = nullptr;
  block.clear();
  item = nullptr;
  mapTiledRegionNametoToPieces.clear();
}

}  // namespace Quindle
