/*
 * Picks the bot's next move by scoring every listed move that the tutorial permits and keeping the
 * highest. A fresh Appraisal for each choice reads the live board and the goals still open, adding
 * up what the move makes, what it clears and what it touches. A small random addition from the
 * bot's own generator then varies the choice between moves of nearly equal worth.
 */
#include "driver/level/bot.h"

#include <algorithm>
#include <set>

#include "board/cells/square.h"
#include "level/level_manager.h"
#include "match/match_engine.h"

namespace Quindle {
namespace {

// Worth is counted in pieces of a wanted colour.
constexpr float ANY_PIECE = 0.1f;
constexpr float OBSTACLE_IN_THE_WAY = 0.8f;
constexpr float WANTED_OBSTACLE = 2.5f;
constexpr float UNDER_INGREDIENT = 1.6f;
constexpr float CHAINED_POWERUP = 1;
constexpr float PAIR = 3;
constexpr float LOWEST_ROW = 0.4f;
// Less than the 0.9 between a wanted piece and any other, so chance alone cannot make up for one
// wanted piece.
constexpr float WHIM = 0.3f;

float WorthOfMaking(ItemsTypes powerup) {
  switch (powerup) {
    case ItemsTypes::NONE: return 0;
    case ItemsTypes::RAINBOW: return 7;
    case ItemsTypes::TNT: return 6;
    case ItemsTypes::EXPLOSIVE: return 4;
    case ItemsTypes::FIRECRACKER: return 2;
    default: return 3;
  }
}

// Holds references to the level and its board, so it must not outlive either.
class Appraisal {
 public:
  explicit Appraisal(const LevelManager& level) : m_level(level), m_board(level.match->queries) {}

  // A match that makes a still wanted rainbow starts at 7 + 5 = 12, before the cells it clears are
  // counted.
  float WorthOf(const PossibleMove& move) const {
    float worth = WorthOfMaking(move.makes) + (move.powerupsFired == 2 ? PAIR : 0);
    if (IsWanted(move.makes)) worth += WANTED_OBSTACLE * 2;
    // Starting with the reached cells keeps them from counting again as neighbours, and a
    // neighbour shared by two of them counts once.
    std::set<Coord> touched(move.reached.begin(), move.reached.end());
    for (const Coord cell : move.reached) {
      // The board has not been swapped yet, so the piece that will lie at one end of the move is
      // read from the other end.
      const Coord source = cell == move.from ? move.to : cell == move.to ? move.from : cell;
      worth += WorthOfPiece(m_board.ItemAt(source)) + WorthOfCell(m_board.SquareAt(cell));
      if (IsUnderIngredient(cell)) worth += UNDER_INGREDIENT;
      // Neighbours count for plain matches only; with a powerup fired, the reached cells are the
      // whole effect.
      if (move.powerupsFired > 0) continue;
      for (const Coord step : {Step::LEFT, Step::RIGHT, Step::UP, Step::DOWN}) {
        if (touched.insert(cell + step).second) worth += WorthOfMatchingBeside(cell + step);
      }
    }
    // Rows grow downwards, so lower moves gain a little: row 8 of 9 adds 0.4 * 8 / 9, about 0.36.
    return worth + LOWEST_ROW * move.to.row / m_level.LC->maxRows;
  }

 private:
  bool IsWanted(TargetType type) const {
    const TargetData* goal = m_level.GetTarget(type);
    return goal && goal->left > 0;
  }

  // A goal for stripes of either direction is tried first, then the goal named after the powerup
  // itself. A powerup with no target type of that name is not wanted.
  bool IsWanted(ItemsTypes powerup) const {
    if (Item::IsTypeStrippedPowerup(powerup) && IsWanted(TargetType::PWR_VERT_HORI_STRIPPED)) return true;
    const auto type = ParseEnum<TargetType>("PWR_" + EnumName(powerup));
    return type && IsWanted(*type);
  }

  float WorthOfPiece(const Item* item) const {
    if (!item) return 0;
    if (item->currentType == ItemsTypes::SPECIAL) {
      return IsWanted(item->GetSpecialTargetType()) ? WANTED_OBSTACLE : OBSTACLE_IN_THE_WAY;
    }
    if (Item::IsTypePowerup(item->currentType))
      return IsWanted(item->currentType) ? WANTED_OBSTACLE * 2 : CHAINED_POWERUP;
    if (item->currentType != ItemsTypes::NONE) return 0;
    // Relies on the colours' target types following ITEM1 in the order of COLOR, so colour 2 is
    // looked up at ITEM1 + 2.
    return IsWanted(static_cast<TargetType>(static_cast<int>(TargetType::ITEM1) + item->COLOR)) ? 1 : ANY_PIECE;
  }

  float WorthOfCell(const Square* square) const {
    if (!square || !square->IsHaveDestroybleObstacle()) return 0;
    // Thriving squares and item generators count as wanted whatever the goals are, and blocks do
    // while a hidden object is still to be found.
    const bool wanted = square->type == SquareTypes::THRIVING || Square::IsItemGenerator(square->type) ||
                        (square->type == SquareTypes::BLOCK && IsWanted(TargetType::HIDDEN_OBJECT)) ||
                        std::ranges::any_of(m_level.LC->targets, [square](const TargetData& goal) {
                          return goal.left > 0 && LevelTargets::SquareTypeMatchesTargetType(square->type, goal.type);
                        });
    return wanted ? WANTED_OBSTACLE : OBSTACLE_IN_THE_WAY;
  }

  // Ordinary pieces beside a match add nothing; only a square that cannot be entered, or a special
  // item, does.
  float WorthOfMatchingBeside(Coord cell) const {
    const Square* square = m_board.SquareAt(cell);
    if (!square) return 0;
    if (!square->CanGoInto()) return WorthOfCell(square);
    return square->item && square->item->currentType == ItemsTypes::SPECIAL ? WorthOfPiece(square->item) : 0;
  }

  // Looks for an ingredient higher up in the same column. Each reached cell asks separately, so
  // clearing three cells below one adds 4.8.
  bool IsUnderIngredient(Coord cell) const {
    for (int row = 0; row < cell.row; ++row) {
      const Item* item = m_board.ItemAt({cell.col, row});
      if (item && item->currentType == ItemsTypes::INGREDIENT) return true;
    }
    return false;
  }

  const LevelManager& m_level;
  const BoardQueries& m_board;
};

// Both ends of the move must be squares of this board, since they are dereferenced unchecked.
bool TutorialAllows(const BoardQueries& board, const PossibleMove& move) {
  Square& from = *board.SquareAt(move.from);
  return move.IsDoubleTap() ? LevelInput::FTUEAllowsDoubeTap(from)
                            : Item::FTUEAllowsSwap(from, *board.SquareAt(move.to));
}

}  // namespace

std::optional<PossibleMove> Bot::Choose(const LevelManager& level) {
  const Appraisal appraisal(level);
  std::optional<PossibleMove> best;
  // No term of the worth is negative, so the first allowed move always beats this, and the result
  // is empty only when none is allowed.
  float bestWorth = -1;
  for (PossibleMove& move : ListMoves(level.match->queries.Snapshot())) {
    if (!TutorialAllows(level.match->queries, move)) continue;
    const float worth = appraisal.WorthOf(move) + m_whim.Range(0.f, WHIM);
    if (worth <= bestWorth) continue;
    bestWorth = worth;
    best = std::move(move);
  }
  return best;
}

}  // namespace Quindle
