/*
 * Walks the grid cell by cell and treats each cell as the place that a piece would be swapped
 * into. One MoveSearch gathers at most one candidate for each kind of move, and after the walk
 * Best() returns the candidate of the most preferred kind. Record() keeps the first fit it finds,
 * so the order of the walk decides between two moves of the same shape.
 */
#include "match/hints/move_search.h"

#include <algorithm>

#include "board/pieces/item.h"
#include "match/hints/move_templates.h"

namespace Quindle {
namespace {

class MoveSearch {
 public:
  explicit MoveSearch(const PieceGrid& grid) : m_grid(grid) {}

  // A cell yields at most one new record, beside being the best lone powerup so far.
  void Visit(Coord x) {
    if (!m_grid[x].enterable || m_grid[x].wired) return;
    // A kind that is already recorded answers false here, so a later cell falls through to the
    // lesser kinds. The result stays right because Best() ranks the kinds by itself.
    if (CanFormComboMove(x) || Record(mdRainbow, MoveShape::LineOfFive, x)) return;
    ConsiderLonePowerup(x);
    if (Record(mdExplosive, MoveShape::LOrT, x) || Record(mdRocket, MoveShape::LineOfFour, x)) return;
    if (!Record(mdFirecracker, MoveShape::Block, x)) Record(mdMatch3, MoveShape::LineOfThree, x);
  }

  std::optional<MoveData> Best() const {
    for (const auto* md :
         {&mdPowerupCombo, &mdRainbow, &mdRocket, &mdExplosive, &mdFirecracker, &mdPowerupDento, &mdMatch3}) {
      if (*md) return *md;
    }
    return std::nullopt;
  }

 private:
  bool HoldsPowerup(Coord at) const { return Item::IsTypePowerup(m_grid[at].kind); }

  bool CanFormComboMove(Coord x) {
    if (mdPowerupCombo || !HoldsPowerup(x)) return false;
    for (const Coord step : {Step::RIGHT, Step::DOWN}) {
      const Coord partner = x + step;
      if (!HoldsPowerup(partner) || m_grid[partner].wired || m_grid.WallBetween(x, partner)) continue;
      mdPowerupCombo.emplace().items = {x, partner};
      mdPowerupCombo->direction = x - partner;
      return true;
    }
    return false;
  }

  void ConsiderLonePowerup(Coord x) {
    if (!HoldsPowerup(x)) return;
    const auto rank = [this](Coord at) { return Item::GetItemTypeRank(m_grid[at].kind); };
    // Only a strictly higher rank replaces the held powerup, so among equals the one visited first
    // stays.
    if (!mdPowerupDento || rank(x) > rank(mdPowerupDento->items.front())) mdPowerupDento.emplace().items = {x};
  }

  bool CanFormMove(Coord x, const MoveTemplate& move) const {
    const Coord source = x + move.source;
    // Companions are offsets from x, not from the source: at x = (3, 4) the offset (-2, 0) means
    // the cell (1, 4).
    return std::ranges::all_of(move.companions, [&](Coord offset) { return m_grid.SameColor(source, x + offset); }) &&
           !m_grid[source].wired && !m_grid[x + move.companions.front()].wired && !m_grid.WallBetween(x, source);
  }

  bool Record(std::optional<MoveData>& md, MoveShape shape, Coord x) const {
    if (md) return false;
    for (const MoveTemplate& move : MoveTemplatesOf(shape)) {
      if (!CanFormMove(x, move)) continue;
      const Coord source = x + move.source;
      md = MoveData{.items = {}, .xSq = x, .oSq = source, .direction = x - source};
      for (const Coord offset : move.companions) md->items.push_back(x + offset);
      md->items.push_back(source);
      return true;
    }
    return false;
  }

  const PieceGrid& m_grid;
  std::optional<MoveData> mdPowerupCombo, mdRainbow, mdPowerupDento, mdRocket, mdExplosive, mdFirecracker, mdMatch3;
};

}  // namespace

std::optional<MoveData> FindBestMove(const PieceGrid& grid) {
  MoveSearch search(grid);
  // With columns outermost, a shape found in column 0 wins over the same shape in column 1,
  // whatever their rows.
  for (int col = 0; col < grid.Cols(); ++col) {
    for (int row = 0; row < grid.Rows(); ++row) search.Visit({col, row});
  }
  return search.Best();
}

}  // namespace Quindle
