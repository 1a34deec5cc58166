// The part of Square that gathers the pieces which a match through it would remove.
#include <algorithm>

#include "board/cells/square.h"
#include "board/level_view.h"

namespace Quindle {
namespace {

using Pieces = std::vector<Ref<Item>>;

// A piece that two blocks share is added twice.
bool AddBlockItems(int color, Pieces& gathered, std::initializer_list<const Square*> others) {
  // Adds all the given pieces or none. A missing neighbour at the edge of the board fails the
  // test.
  if (!std::ranges::all_of(others, [&](const Square* other) { return other && other->MatchesColor(color); }))
    return false;
  for (const Square* other : others) gathered.push_back(other->item);
  return true;
}

}  // namespace

// While the board's onlyFalling is set, only pieces marked justCreatedItem can match.
bool Square::MatchesColor(int spr_COLOR) const {
  return item && item->COLOR == spr_COLOR && !item->Destroying() && !Item::IsIngredientOrSpecial(item->currentType) &&
         !Item::IsTypePowerup(item->currentType) && (item->justCreatedItem || !LevelView::inst()->onlyFalling);
}

void Square::FindMoreMatches(int spr_COLOR, Pieces& countedSquares, FindSeparating separating) const {
  // Skipping pieces already in the list is what ends the recursion; two matching neighbours would
  // otherwise call each other forever.
  if (!MatchesColor(spr_COLOR) || std::ranges::count(countedSquares, item.Get(), &Ref<Item>::Get) > 0) return;
  countedSquares.push_back(item);
  const auto follow = [&](const Square* next) {
    if (next) next->FindMoreMatches(spr_COLOR, countedSquares, separating);
  };
  const auto block = [&](const Square* side, const Square* corner, const Square* end) {
    return AddBlockItems(spr_COLOR, countedSquares, {side, corner, end});
  };
  switch (separating) {
    case FindSeparating::HORIZONTAL:
      follow(sqLeft);
      follow(sqRight);
      break;
    case FindSeparating::VERTICAL:
      follow(sqAbove);
      follow(sqBelow);
      break;
    case FindSeparating::BLOCK:
      // On each side the lower block is tried only if the upper one fails. If both upper blocks
      // match, the list has 1 + 3 + 3 = 7 entries for 6 pieces, as the one above is in both.
      if (!block(sqLeft, sqLeftAbove, sqAbove)) block(sqLeft, sqLeftBelow, sqBelow);
      if (!block(sqRight, sqRightAbove, sqAbove)) block(sqRight, sqRightBelow, sqBelow);
      break;
    case FindSeparating::NONE: break;
  }
}

Pieces Square::FindMatchesAround(FindSeparating separating, int matches) const {
  Pieces gathered;
  if (!item) return gathered;
  Pieces& visited = LevelView::inst()->countedSquares;
  for (const FindSeparating shape : {FindSeparating::VERTICAL, FindSeparating::HORIZONTAL, FindSeparating::BLOCK}) {
    // Once a shape has enough pieces, this cell's own piece is in the list, so the calls for later
    // shapes return at once and the first match is kept. The board's list still receives those
    // pieces again on each later pass.
    if (separating == FindSeparating::NONE || separating == shape) FindMoreMatches(item->COLOR, gathered, shape);
    visited.insert(visited.end(), gathered.begin(), gathered.end());
    // A run that is too short must be cleared, or this cell's piece would stop the search for the
    // next shape.
    if (std::ssize(gathered) < matches) gathered.clear();
  }
  return gathered;
}

}  // namespace Quindle
