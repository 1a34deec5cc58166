/*
 * Each test lays pieces on a patterned level, swipes one onto its neighbour and compares what the
 * blast has left with what it should have left. Swap puts the two pieces at {3, 4} and {4, 4},
 * starts the level and waits for the blast to end. Cleared then reads the board into text before
 * anything falls, and Picture draws the expectation in the same form. The parameterised suite
 * covers the fixed areas as shapes around the middle cell, and the other tests take the cases that
 * depend on colours, cell contents or timing.
 */
#include <functional>

#include "level/level_fixture.h"
#include "match/match_engine.h"
#include "support/pattern_level.h"

namespace Quindle {
namespace {

constexpr const char* VERTICAL = "1,0";
constexpr const char* HORIZONTAL = "2,0";
constexpr const char* EXPLOSIVE = "3,0";
constexpr const char* RAINBOW = "4,0";
constexpr const char* FIRECRACKER = "6,0";
constexpr const char* TNT = "7,0";
// A plain piece of colour 2: the rainbow tests look for that colour when it is the partner.
constexpr const char* PLAIN = "0,2";

// Of the distances from the middle cell, in columns and rows.
using Shape = std::function<bool(int x, int y)>;
// A full square of side 2 * radius + 1. Block(4) reaches from the middle at 4 to columns and rows
// 0 and 8.
Shape Block(int radius) {
  return [=](int x, int y) { return std::max(x, y) <= radius; };
}
// The same square without its four corners, the only cells where x + y comes to 2 * radius.
// Rounded(1) is thus a cross of 5 cells and Rounded(2) has 25 - 4 = 21.
Shape Rounded(int radius) {
  return [=](int x, int y) { return std::max(x, y) <= radius && x + y < 2 * radius; };
}
// Takes the squared radius, to stay in whole numbers. Disc(4) holds (2, 0) and (1, 1) but not (2,
// 1), whose sum is 5. Disc(10) and Disc(12) cover the same cells, as no two squares add up to 11
// or 12.
Shape Disc(int squaredRadius) {
  return [=](int x, int y) { return x * x + y * y <= squaredRadius; };
}

// One line of text for each row, so that a failed comparison prints both boards as maps.
std::string Picture(const std::function<bool(Coord)>& cleared) {
  std::string picture;
  for (int row = 0; row < PatternLevel::SIZE; ++row) {
    for (int col = 0; col < PatternLevel::SIZE; ++col) picture += cleared({col, row}) ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

class Powerups : public LevelTest {
 protected:
  // Swipes the first piece onto the second, which stands in the middle, and stops before anything falls.
  void Swap(const char* dragged, const char* partner, PatternLevel level = {}) {
    // These two cells overwrite whatever the given level holds there; a test may set up all the
    // others.
    level.pieces[{3, 4}] = dragged;
    level.pieces[{4, 4}] = partner;
    Start(level.Text());
    game->Swipe(CellPixels({3, 4}), CellPixels({4, 4}), 2);
    AwaitBlast();
  }
  // Waits for the blast to begin before it waits for the end, since the end alone could hold
  // before the swipe has set anything off.
  void AwaitBlast() {
    game->Until([] { return !Level().IsAllDestoyFinished(); }, "a blast");
    game->Until([] { return Level().IsAllDestoyFinished(); }, "its end");
  }
  static Square& Cell(Coord at) { return *Level().GetSquare(at.col, at.row); }
  // Takes any cell without a piece as cleared, so it tells the blast's area only until the pieces
  // fall.
  static std::string Cleared() {
    return Picture([](Coord at) { return !Cell(at).item; });
  }
};

// The area is given in distances from the middle, so one shape describes all four quarters and is
// the same to the left and right, above and below.
struct AreaCase {
  const char* name;
  const char* dragged;
  const char* partner;
  Shape area;
};

// So that a failing case names itself.
void PrintTo(const AreaCase& pair, std::ostream* out) {
  *out << pair.name << ": " << pair.dragged << " onto " << pair.partner;
}

class PowerupAreas : public Powerups, public testing::WithParamInterface<AreaCase> {};

TEST_P(PowerupAreas, AreClearedForOneMove) {
  const AreaCase& pair = GetParam();
  Swap(pair.dragged, pair.partner);
  // The middle is where the dragged piece ends up: a vertical one dragged from column 3 clears
  // column 4.
  EXPECT_EQ(Cleared(), Picture([&](Coord at) { return pair.area(std::abs(at.col - 4), std::abs(at.row - 4)); }));
  // Settling lets the pieces fall, so the picture has to be compared first.
  Settle(*game);
  EXPECT_EQ(Level().Limit, 19);
}

// Mostly the order of a pair does not matter here, but stripes and a firecracker are listed both
// ways. A horizontal piece dragged onto a firecracker clears row 4, the 3 by 3 block and the cells
// {4, 2} and {4, 6}; the other entry is the same figure turned on its side.
const AreaCase AREAS[] = {
    {"Vertical", VERTICAL, PLAIN, [](int x, int) { return x == 0; }},
    {"Horizontal", HORIZONTAL, PLAIN, [](int, int y) { return y == 0; }},
    {"Explosive", EXPLOSIVE, PLAIN, Rounded(2)},
    {"Firecracker", FIRECRACKER, PLAIN, Rounded(1)},
    {"Tnt", TNT, PLAIN, Rounded(2)},
    {"StripesStripes", VERTICAL, VERTICAL, [](int x, int y) { return x == 0 || y == 0; }},
    {"StripesExplosive", HORIZONTAL, EXPLOSIVE, [](int x, int y) { return x <= 1 || y <= 1; }},
    {"StripesFirecracker", HORIZONTAL, FIRECRACKER,
     [](int x, int y) { return y == 0 || Block(1)(x, y) || (x == 0 && y == 2); }},
    {"FirecrackerStripes", FIRECRACKER, VERTICAL,
     [](int x, int y) { return x == 0 || Block(1)(x, y) || (y == 0 && x == 2); }},
    {"StripesTnt", HORIZONTAL, TNT, [](int x, int y) { return x == 0 || y <= 2; }},
    {"FirecrackerExplosive", FIRECRACKER, EXPLOSIVE, Disc(10)},
    {"FirecrackerFirecracker", FIRECRACKER, FIRECRACKER, Disc(4)},
    {"ExplosiveExplosive", EXPLOSIVE, EXPLOSIVE, Rounded(3)},
    {"TntExplosive", TNT, EXPLOSIVE, Block(3)},
    {"TntFirecracker", TNT, FIRECRACKER, Disc(12)},
    {"RainbowRainbow", RAINBOW, RAINBOW, Block(4)},
};
// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, PowerupAreas, testing::ValuesIn(AREAS), [](const auto& info) { return info.param.name; });

TEST_F(Powerups, ARainbowTakesItsPartnersColour) {
  Swap(RAINBOW, PLAIN);
  // The partner has moved to {3, 4}, so that cell goes whatever colour the pattern gives it.
  EXPECT_EQ(Cleared(), Picture([](Coord at) { return PatternLevel::ColorAt(at) == 2 || at == Coord{3, 4}; }));
}

TEST_F(Powerups, ARainbowTurnsTheCommonestColourIntoItsPartner) {
  // Colour 0 is the commonest once a corner is given to it; its pieces and their crosses go.
  Swap(FIRECRACKER, RAINBOW, {.pieces = {{{8, 8}, "0,0"}}});
  // The corners {0, 0} and {8, 8} with neighbours from their crosses, then the two swapped cells.
  for (const Coord at : {Coord{0, 0}, Coord{1, 0}, Coord{0, 1}, Coord{8, 8}, Coord{7, 8}, Coord{3, 4}, Coord{4, 4}}) {
    EXPECT_FALSE(Cell(at).item) << at.col << "," << at.row;
  }
  // Two columns from the corner, hence just outside its cross.
  EXPECT_TRUE(Cell({2, 0}).item);
  EXPECT_EQ(Count(ItemsTypes::FIRECRACKER) + Count(ItemsTypes::RAINBOW), 0);
}

TEST_F(Powerups, ARainbowsTargetsAllBurstInOneFrame) {
  Start(PatternLevel{.pieces = {{{3, 4}, RAINBOW}, {{4, 4}, PLAIN}}}.Text());
  // Counts the plain pieces; the rainbow is of another type and does not enter the sum.
  const int before = Count(ItemsTypes::NONE);
  int targets = 0;
  for (const Ref<Square>& cell : Level().GetSquaresArray()) targets += cell->item->MatchesColor(2);
  game->Swipe(CellPixels({3, 4}), CellPixels({4, 4}), 2);
  // Stops at the first frame in which the count drops. If the targets went over several frames,
  // more than before - targets would still be there.
  game->Until([&] { return Count(ItemsTypes::NONE) < before; });
  EXPECT_EQ(Count(ItemsTypes::NONE), before - targets);
}

TEST_F(Powerups, AFirecrackerAndStripesShowTheirEffectWhereTheyMetInEitherOrder) {
  for (const bool firecrackerDragged : {true, false}) {
    SCOPED_TRACE(firecrackerDragged ? "firecracker dragged" : "stripes dragged");
    PatternLevel level;
    level.pieces[{3, 4}] = firecrackerDragged ? FIRECRACKER : HORIZONTAL;
    level.pieces[{4, 4}] = firecrackerDragged ? HORIZONTAL : FIRECRACKER;
    Start(level.Text());
    // Stands in for the effect with a named node that can be found, and is set after Start because
    // it goes into the engine of the level just started.
    Level().match->pairs.prefabEffect_CmbFirecrackerStriped = [](Node& root) { root.AddChild("PairMarker"); };
    // The effect is shown at the firecracker, which has met its partner in the cell that the dragged piece went to.
    const Vec2 met = Cell({4, 4}).Position();
    game->Swipe(CellPixels({3, 4}), CellPixels({4, 4}), 2);
    game->Until([] { return Node::FindActive("PairMarker"); }, "the pair's effect");
    const Vec2 shownAt = Node::FindActive("PairMarker")->Position();
    EXPECT_NEAR(shownAt.x, met.x, 0.01f);
    EXPECT_NEAR(shownAt.y, met.y, 0.01f);
  }
}

TEST_F(Powerups, TwoTntsBlastAgainWhereTheSurvivorLands) {
  // Without refills nothing matches between the two blasts, so the combo stays the same.
  PatternLevel level{.keys = "Item Gen Cols 0"};
  // The outer columns are closed off, which leaves columns 1 to 7, just as wide as the first
  // blast.
  for (int row = 0; row < PatternLevel::SIZE; ++row) level.cells[{0, row}] = level.cells[{8, row}] = "16";
  level.cells[{4, 5}] = "16";
  level.cells[{3, 5}] = "16";
  level.cells[{5, 5}] = "16";
  Swap(TNT, TNT, level);
  // The first blast clears distances up to 3, columns and rows 1 to 7, but one of the two pieces
  // stays for the second.
  EXPECT_EQ(Count(ItemsTypes::TNT), 1);
  EXPECT_FALSE(Cell({1, 7}).item);
  // It falls into the corner of the block, beyond the survivor's own blast.
  const Ref<Item> faller = Cell({1, 0}).item;
  // The reference turns false when its piece is destroyed, so it must hold one now for the last
  // check to mean anything.
  ASSERT_TRUE(faller);
  Settle(*game);
  EXPECT_EQ(Count(ItemsTypes::TNT), 0);
  EXPECT_FALSE(faller);
}

TEST_F(Powerups, ABlastSparesIngredientsAndWiredPiecesAndSetsOffOtherPowerups) {
  Swap(HORIZONTAL, PLAIN,
       {.pieces = {{{1, 4}, "5,0"}, {{7, 4}, VERTICAL}}, .cells = {{{1, 4}, "20"}, {{6, 4}, "130"}, {{8, 4}, "141"}}});
  // Row 4 goes, and the vertical piece it hits at {7, 4} takes column 7 with it. The pieces at {1,
  // 4} and {6, 4} stay.
  EXPECT_EQ(Cleared(), Picture([](Coord at) { return at.col == 7 || (at.row == 4 && at.col != 1 && at.col != 6); }));
  // The blast still reaches the two cells whose pieces it spares, and both end up EMPTY.
  EXPECT_EQ(Cell({1, 4}).type, SquareTypes::EMPTY);
  EXPECT_EQ(Cell({6, 4}).type, SquareTypes::EMPTY);
  EXPECT_EQ(Cell({8, 4}).block.size(), 1u);
}

}  // namespace
}  // namespace Quindle
