#include "match/refill/powerup_seeding.h"

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/util/chance.h"
#include "match/match_engine.h"
#include "match/refill/pattern_search.h"

namespace Quindle {
namespace {

constexpr int NO_COLOR = -1;

int Total(const std::map<ItemsTypes, int>& counts) {
  int total = 0;
  for (const auto& [kind, count] : counts) total += count;
  return total;
}

void Prescribe(Item& piece, int color) {
  piece.genFrom = Item::GenFrom::AutoSpecified;
  piece.COLOR = piece.specifiedCol = color;
}

}  // namespace

PowerupSeeding::PowerupSeeding(MatchEngine& engine) : m_engine(engine) { Role<IPowerupSeeding>::Take(*this); }

int PowerupSeeding::Skill() const { return static_cast<int>(m_engine.board.playerSkillLevel); }

void PowerupSeeding::UpdatePowerupPatternCounts() {
  powupPatternTypeToCountOnGrid.clear();
  if (powupPatternTypesList_Ordered.empty()) return;
  const PieceGrid grid = m_engine.queries.Snapshot();
  for (const Ref<Square>& square : m_engine.board.LC->squaresArray) {
    const ItemsTypes kind = FindPowerupPattern(grid, CoordOf(*square), powupPatternTypesList_Ordered);
    if (kind != ItemsTypes::NONE) ++powupPatternTypeToCountOnGrid[kind];
  }
}

bool PowerupSeeding::HasRoomForPowerups() const {
  const LevelConfig& level = *m_engine.board.LC;
  return nPowupGeneratedInCurrMove < level.powupGenMaxPerMove[Skill()] &&
         Total(m_engine.refill.powupTypeToCountOnGrid) < level.powupMaxTotalOnGrid[Skill()];
}

bool PowerupSeeding::HasRoomForPatterns() const {
  const LevelConfig& level = *m_engine.board.LC;
  return nPowupPatternsGeneratedInCurrMove < level.powupPatternGenMaxPerMove[Skill()] &&
         Total(powupPatternTypeToCountOnGrid) < level.powupPatternMaxTotalOnGrid[Skill()];
}

void PowerupSeeding::BeginFall(bool bGenPowerups, bool bGenPowerupPatterns) {
  bCurrFallGenPowerups = bGenPowerups;
  bCurrFallGenPowerupPatterns = bGenPowerupPatterns;
  if (bGenPowerups) SetupPowerupTypesList();
  if (bGenPowerupPatterns) SetupPowerupPatternTypesList();
}

std::vector<ItemsTypes> PowerupSeeding::KindsWithinLimit(const Counts& counts, const PerKindAndSkill& caps) const {
  using enum ItemsTypes;
  std::vector kinds{FIRECRACKER, HORIZONTAL_STRIPPED, VERTICAL_STRIPPED, EXPLOSIVE, RAINBOW};
  std::erase_if(kinds, [&](ItemsTypes kind) {
    return (counts.contains(kind) ? counts.at(kind) : 0) >= caps[static_cast<int>(kind)][Skill()];
  });
  return kinds;
}

void PowerupSeeding::SetupPowerupTypesList() {
  powupTypesList =
      KindsWithinLimit(m_engine.refill.powupTypeToCountOnGrid, m_engine.board.LC->powupMaxUniqueTypeOnGrid);
  Util::ShuffleList(powupTypesList);
}

void PowerupSeeding::SetupPowerupPatternTypesList() {
  powupPatternTypesList = powupPatternTypesList_Ordered =
      KindsWithinLimit(powupPatternTypeToCountOnGrid, m_engine.board.LC->powupPatternMaxUniqueTypeOnGrid);
  Util::ShuffleList(powupPatternTypesList);
}

void PowerupSeeding::OnAutoPowerupGenerated(ItemsTypes type) {
  bCurrFallGenPowerups = ++nPowupGeneratedInCurrMove < m_engine.board.LC->powupGenMaxPerMove[Skill()];
  ++m_engine.refill.powupTypeToCountOnGrid[type];
  SetupPowerupTypesList();
}

void PowerupSeeding::OnAutoPowerupPatternGenerated(ItemsTypes type) {
  bCurrFallGenPowerupPatterns =
      ++nPowupPatternsGeneratedInCurrMove < m_engine.board.LC->powupPatternGenMaxPerMove[Skill()];
  ++powupPatternTypeToCountOnGrid[type];
  SetupPowerupPatternTypesList();
}

std::optional<int> PowerupSeeding::TryGenPowerup(Item& item) {
  if (!bCurrFallGenPowerups) return std::nullopt;
  for (const ItemsTypes kind : powupTypesList) {
    for (const SeedTemplate& seed : ReadyMadeShapesOf(kind)) {
      if (const auto color = TryFormMatch(CoordOf(*item.square), seed)) {
        OnAutoPowerupGenerated(kind);
        return color;
      }
    }
  }
  return std::nullopt;
}

std::optional<int> PowerupSeeding::TryGenPowerupPattern(Item& item) {
  if (!bCurrFallGenPowerupPatterns || !item.square->CanGoOut()) return std::nullopt;
  for (const ItemsTypes kind : powupPatternTypesList) {
    for (const SeedTemplate& seed : OneSwapPatternsOf(kind)) {
      if (const auto color = TryFormPattern(item, seed)) {
        OnAutoPowerupPatternGenerated(kind);
        return color;
      }
    }
  }
  return std::nullopt;
}

std::optional<int> PowerupSeeding::TryFormMatch(Coord at, const SeedTemplate& seed) {
  std::optional<int> color = SharedColor(at, seed);
  if (color == NO_COLOR) color = m_engine.refill.GetColBasedOnItemGenConfig({});
  return color && Paint(at, seed, *color) ? color : std::nullopt;
}

std::optional<int> PowerupSeeding::TryFormPattern(Item& item, const SeedTemplate& seed) {
  const Coord at = CoordOf(*item.square);
  std::optional<int> color = SharedColor(at, seed);
  if (!color) return std::nullopt;
  Square& mover = *m_engine.queries.SquareAt(at + seed.sMatch.front());
  if (!mover.CanGoOut() || !m_engine.board.partitionManager.CanItemMove(*item.square, mover, true)) return std::nullopt;
  if (color == NO_COLOR) color = m_engine.refill.GetColBasedOnItemGenConfig({});
  if (item.COLOR == color || m_engine.refill.GetColProbBasedOnItemGenConfig(*color) == 0) return std::nullopt;
  return Paint(at, seed, *color, &item) ? std::optional(item.COLOR) : std::nullopt;
}

std::optional<int> PowerupSeeding::SharedColor(Coord at, const SeedTemplate& seed) const {
  int color = NO_COLOR;
  for (const Coord offset : seed.sMatch) {
    const Item* piece = m_engine.queries.ItemAt(at + offset);
    if (!piece || piece->currentType != ItemsTypes::NONE) return std::nullopt;
    if (piece->COLOR == NO_COLOR) continue;
    if (color != NO_COLOR && color != piece->COLOR) return std::nullopt;
    color = piece->COLOR;
  }
  return color;
}

bool PowerupSeeding::Paint(Coord at, const SeedTemplate& seed, int color, Item* odd) {
  std::vector<Item*> others;
  if (odd) others.push_back(odd);
  for (const Coord offset : seed.sUnMatch) {
    Item* piece = m_engine.queries.ItemAt(at + offset);
    if (piece && piece->COLOR == color) return false;
    if (piece) others.push_back(piece);
  }
  for (const Coord offset : seed.sMatch) {
    if (Item& piece = *m_engine.queries.ItemAt(at + offset); piece.COLOR == NO_COLOR) Prescribe(piece, color);
  }
  for (Item* piece : others) {
    // A special piece has no colour either, and must not be given one.
    if (piece->MatchesColor(NO_COLOR)) Prescribe(*piece, m_engine.refill.GetColBasedOnItemGenConfig({color}));
  }
  return true;
}

}  // namespace Quindle
