/*
 * Turns incoming pieces that have no colour yet into parts of a powerup shape. BeginFall() sets
 * the switches and builds the lists of kinds still below their caps; the two TryGen methods then
 * walk those lists for a new piece and try each template around its square. A template is first
 * checked by SharedColor() and then coloured by Paint(), and a success raises the counts and
 * rebuilds the list. Powerup counts live in the engine's `refill`, pattern counts here, and both
 * must be fresh before a fall begins.
 */
#include "match/refill/powerup_seeding.h"

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/util/chance.h"
#include "match/match_engine.h"
#include "match/refill/pattern_search.h"

namespace Quindle {
namespace {

// Marks pieces that are still to be coloured, but special pieces carry it too, so it does not
// prove by itself that a piece may be painted.
constexpr int NO_COLOR = -1;

int Total(const std::map<ItemsTypes, int>& counts) {
  int total = 0;
  for (const auto& [kind, count] : counts) total += count;
  return total;
}

// A kind with no entry counts as 0. Looking it up with find() keeps the map unchanged, which
// operator[] would not.
int CountOf(const std::map<ItemsTypes, int>& counts, ItemsTypes type) {
  const auto found = counts.find(type);
  return found == counts.end() ? 0 : found->second;
}

// The order in which the lists are built, before they are shuffled.
constexpr ItemsTypes SEEDED_KINDS[] = {ItemsTypes::FIRECRACKER, ItemsTypes::HORIZONTAL_STRIPPED,
                                       ItemsTypes::VERTICAL_STRIPPED, ItemsTypes::EXPLOSIVE, ItemsTypes::RAINBOW};

// COLOR is set at once, so that a template tried later in the same fall sees this piece as
// coloured and has to agree with it.
void Prescribe(Item& piece, int color) {
  piece.genFrom = Item::GenFrom::AutoSpecified;
  piece.COLOR = piece.specifiedCol = color;
}

}  // namespace

PowerupSeeding::PowerupSeeding(MatchEngine& engine) : m_engine(engine) { Role<IPowerupSeeding>::Take(*this); }

int PowerupSeeding::Skill() const { return static_cast<int>(m_engine.board.playerSkillLevel); }

int PowerupSeeding::GetPowupGenMaxPerMove() const { return m_engine.board.LC->powupGenMaxPerMove[Skill()]; }
int PowerupSeeding::GetPowupMaxTotalOnGrid() const { return m_engine.board.LC->powupMaxTotalOnGrid[Skill()]; }
int PowerupSeeding::GetPowupPatternGenMaxPerMove() const {
  return m_engine.board.LC->powupPatternGenMaxPerMove[Skill()];
}
int PowerupSeeding::GetPowupPatternMaxTotalOnGrid() const {
  return m_engine.board.LC->powupPatternMaxTotalOnGrid[Skill()];
}

int PowerupSeeding::GetTotalPowerupsOnGrid() const { return Total(m_engine.refill.powupTypeToCountOnGrid); }
int PowerupSeeding::GetTotalPowerupPatternsOnGrid() const { return Total(powupPatternTypeToCountOnGrid); }
int PowerupSeeding::GetTotalPowerupsOfTypeOnGrid(ItemsTypes type) const {
  return CountOf(m_engine.refill.powupTypeToCountOnGrid, type);
}
int PowerupSeeding::GetTotalPowerupPatternsOfTypeOnGrid(ItemsTypes type) const {
  return CountOf(powupPatternTypeToCountOnGrid, type);
}

// The cap table is indexed by the numeric value of the kind and then by skill, so its rows must
// follow the order of ItemsTypes.
bool PowerupSeeding::IsPowerupCountWithinLimit(ItemsTypes type) const {
  return GetTotalPowerupsOfTypeOnGrid(type) <
         m_engine.board.LC->powupMaxUniqueTypeOnGrid[static_cast<int>(type)][Skill()];
}
bool PowerupSeeding::IsPowerupPatternCountWithinLimit(ItemsTypes type) const {
  return GetTotalPowerupPatternsOfTypeOnGrid(type) <
         m_engine.board.LC->powupPatternMaxUniqueTypeOnGrid[static_cast<int>(type)][Skill()];
}

void PowerupSeeding::UpdatePowerupPatternCounts() {
  ClearPwupPatternCounts();
  // Until patterns have been set up once there are no kinds to look for, and the counts stay
  // empty.
  if (powupPatternTypesList_Ordered.empty()) return;
  // One snapshot serves the whole pass, so all squares are judged against the same state of the
  // board.
  const PieceGrid grid = m_engine.queries.Snapshot();
  for (const Ref<Square>& square : m_engine.board.LC->squaresArray) {
    const ItemsTypes kind = FindPowerupPattern(grid, CoordOf(*square), powupPatternTypesList_Ordered);
    if (kind != ItemsTypes::NONE) ++powupPatternTypeToCountOnGrid[kind];
  }
}

// Both comparisons are strict, so a cap of 0 turns seeding off.
bool PowerupSeeding::HasRoomForPowerups() const {
  return nPowupGeneratedInCurrMove < GetPowupGenMaxPerMove() && GetTotalPowerupsOnGrid() < GetPowupMaxTotalOnGrid();
}

bool PowerupSeeding::HasRoomForPatterns() const {
  return nPowupPatternsGeneratedInCurrMove < GetPowupPatternGenMaxPerMove() &&
         GetTotalPowerupPatternsOnGrid() < GetPowupPatternMaxTotalOnGrid();
}

// A list is left as it was when its switch is false; the TryGen methods look at the switch first,
// so the old list is not used for seeding.
void PowerupSeeding::BeginFall(bool bGenPowerups, bool bGenPowerupPatterns) {
  bCurrFallGenPowerups = bGenPowerups;
  bCurrFallGenPowerupPatterns = bGenPowerupPatterns;
  if (bGenPowerups) SetupPowerupTypesList();
  if (bGenPowerupPatterns) SetupPowerupPatternTypesList();
}

void PowerupSeeding::SetupPowerupTypesList() {
  powupTypesList.clear();
  for (const ItemsTypes kind : SEEDED_KINDS) {
    if (IsPowerupCountWithinLimit(kind)) powupTypesList.push_back(kind);
  }
  Util::ShuffleList(powupTypesList);
}

void PowerupSeeding::SetupPowerupPatternTypesList() {
  powupPatternTypesList.clear();
  for (const ItemsTypes kind : SEEDED_KINDS) {
    if (IsPowerupPatternCountWithinLimit(kind)) powupPatternTypesList.push_back(kind);
  }
  // Copied before the shuffle, because FindPowerupPattern() reads its kinds from last to first and
  // needs the fixed order, in which RAINBOW is tried before FIRECRACKER.
  powupPatternTypesList_Ordered = powupPatternTypesList;
  Util::ShuffleList(powupPatternTypesList);
}

void PowerupSeeding::OnAutoPowerupGenerated(ItemsTypes type) {
  // With a cap of 2, the first success leaves the switch on (1 < 2) and the second turns it off
  // for the rest of the fall.
  bCurrFallGenPowerups = ++nPowupGeneratedInCurrMove < GetPowupGenMaxPerMove();
  ++m_engine.refill.powupTypeToCountOnGrid[type];
  // The kind just made may have reached its own cap, so the list has to be built again.
  SetupPowerupTypesList();
}

void PowerupSeeding::OnAutoPowerupPatternGenerated(ItemsTypes type) {
  bCurrFallGenPowerupPatterns = ++nPowupPatternsGeneratedInCurrMove < GetPowupPatternGenMaxPerMove();
  ++powupPatternTypeToCountOnGrid[type];
  SetupPowerupPatternTypesList();
}

// Kinds come in shuffled order and the first shape that fits is taken, so which powerup appears
// varies while the caps still hold.
std::optional<int> PowerupSeeding::TryGenPowerup(Item& item) {
  if (!bCurrFallGenPowerups || powupTypesList.empty()) return std::nullopt;
  // The list is rebuilt by a success, which ends the walk.
  for (const ItemsTypes kind : powupTypesList) {
    for (const SeedTemplate& shape : ReadyMadeShapesOf(kind)) {
      if (const std::optional<int> randColor = TryFormMatch(CoordOf(*item.square), shape)) {
        OnAutoPowerupGenerated(kind);
        return randColor;
      }
    }
  }
  return std::nullopt;
}

std::optional<int> PowerupSeeding::TryGenPowerupPattern(Item& item) {
  // The swap that completes a pattern pushes the new piece out of its square, so a square that
  // holds its piece fast cannot be the target.
  if (!bCurrFallGenPowerupPatterns || !item.square->CanGoOut() || powupPatternTypesList.empty()) return std::nullopt;
  for (const ItemsTypes kind : powupPatternTypesList) {
    for (const SeedTemplate& pattern : OneSwapPatternsOf(kind)) {
      if (const std::optional<int> randColor = TryFormPattern(item.square.Get(), pattern)) {
        OnAutoPowerupPatternGenerated(kind);
        return randColor;
      }
    }
  }
  return std::nullopt;
}

std::optional<int> PowerupSeeding::TryFormMatch(Coord at, const SeedTemplate& seed) {
  std::optional<int> color = SharedColor(at, seed);
  // An empty optional does not equal NO_COLOR, so a shape that does not fit passes this line
  // untouched and is turned away on the next.
  if (color == NO_COLOR) color = m_engine.refill.GetColBasedOnItemGenConfig({});
  return color && Paint(at, seed, *color) ? color : std::nullopt;
}

// Here the new piece is the odd one out: it sits where the moving piece will go, and must differ
// from the pattern's colour, or the match would stand without a swap.
std::optional<int> PowerupSeeding::TryFormPattern(Square* curSq, const SeedTemplate& seed) {
  if (!curSq || !curSq->item) return std::nullopt;
  Item& item = *curSq->item;
  const Coord at = CoordOf(*curSq);
  std::optional<int> color = SharedColor(at, seed);
  if (!color) return std::nullopt;
  // The first sMatch cell holds the piece that will move. SharedColor() has already found a piece
  // there, which is why the square is used without a test.
  Square& mover = *m_engine.queries.SquareAt(at + seed.sMatch.front());
  if (!mover.CanGoOut() || !m_engine.board.partitionManager.CanItemMove(*curSq, mover, true)) return std::nullopt;
  if (color == NO_COLOR) color = m_engine.refill.GetColBasedOnItemGenConfig({});
  // The weight is checked for a colour taken from the board too, so a colour that the level gives
  // no weight is not built upon.
  if (item.COLOR == color || m_engine.refill.GetColProbBasedOnItemGenConfig(*color) == 0) return std::nullopt;
  // The answer is the new piece's own colour, not the pattern's. Paint() has just given it one if
  // it had none, so it must be read afterwards.
  return Paint(at, seed, *color, &item) ? std::optional(item.COLOR) : std::nullopt;
}

// Colours -1, 2, -1, 2 give 2, while 2 and 4 give none. A missing piece or one with a special type
// also rules the shape out.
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

// Call it only after SharedColor() has accepted the same template: the sMatch pieces are used
// without a null test, and those that have a colour are taken to have this one.
bool PowerupSeeding::Paint(Coord at, const SeedTemplate& seed, int color, Item* odd) {
  std::vector<Item*> others;
  if (odd) others.push_back(odd);
  for (const Coord offset : seed.sUnMatch) {
    Item* piece = m_engine.queries.ItemAt(at + offset);
    // All refusals happen in this loop, before the first piece is painted, so a failed template
    // leaves no half-coloured shape behind. Empty cells and pieces without a colour do not block
    // it.
    if (piece && piece->COLOR == color) return false;
    if (piece) others.push_back(piece);
  }
  for (const Coord offset : seed.sMatch) {
    if (Item& piece = *m_engine.queries.ItemAt(at + offset); piece.COLOR == NO_COLOR) Prescribe(piece, color);
  }
  // Neighbours still without a colour are settled now; left open, one could later be given the
  // shape's colour and change which match is made.
  for (Item* piece : others) {
    // A special piece has no colour either, and must not be given one.
    if (piece->MatchesColor(NO_COLOR)) Prescribe(*piece, m_engine.refill.GetColBasedOnItemGenConfig({color}));
  }
  return true;
}

}  // namespace Quindle
