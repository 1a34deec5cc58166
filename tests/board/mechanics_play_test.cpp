// Each mechanic in the running game, under a real move.

#include "board/pieces/special_item_prefab.h"
#include "level/level_fixture.h"
#include "platform/data/files.h"
#include "support/pattern_level.h"

namespace Quindle {
namespace {

class MechanicsInPlay : public LevelTest {
 protected:
  // Swiping 2,1 up matches three cats in the top row's first three cells.
  void StartWith(PatternLevel level) {
    for (const Coord at : {Coord{0, 0}, Coord{1, 0}, Coord{2, 1}}) level.pieces[at] = "0,5";
    Start(level.Text());
  }
  void MatchCats() { game->Run("swipe 2,1 2,0\nsettle"); }
  static Square& Cell(int col, int row) { return *Level().GetSquare(col, row); }
  static int Left(TargetType goal) { return Level().GetTarget(goal)->left; }
};

TEST_F(MechanicsInPlay, ABeltCarriesItsPiecesIntoAMatch) {
  StartWith({.pieces = {{{5, 8}, "0,5"}, {{6, 7}, "0,5"}, {{6, 6}, "0,5"}},
             .keys = "TARGETS ITEM6:50\nTotalConveyors 1\nConveyor 0 1, 0 | [4,8] [5,8] [6,8] [7,8]"});
  const Ref<Item> last = Cell(7, 8).item;
  const Ref<Item> carried = Cell(5, 8).item;
  MatchCats();
  EXPECT_EQ(Cell(4, 8).item, last);
  EXPECT_FALSE(carried);
  EXPECT_LE(Left(TargetType::ITEM6), 44);
}

TEST_F(MechanicsInPlay, APortalFeedsItsExitInPlaceOfARefill) {
  StartWith({.keys = "Portals [(8,8)-(0,0)] [(7,8)-(40,0)]"});
  const Ref<Item> atEntry = Cell(8, 8).item;
  const Ref<Item> above = Cell(8, 7).item;
  MatchCats();
  EXPECT_EQ(Cell(0, 0).item, atEntry);
  EXPECT_EQ(Cell(8, 8).item, above);
}

TEST_F(MechanicsInPlay, AWallRefusesASwapAndBreaksBesideAMatch) {
  StartWith({.pieces = {{{3, 0}, "1,0"}}, .keys = "TotalPartitionSets 1\nPartitionSet 0 1 | [(2,0)-(3,0)]"});
  game->Run("swipe 3,0 2,0\nsettle\nexpect limit 20");
  MatchCats();
  EXPECT_FALSE(Cell(3, 0).partitionLeft);
  game->Run("swipe 3,0 2,0\nsettle\nexpect limit 18");
}

TEST_F(MechanicsInPlay, SpecialPiecesBesideAMatchAnswerByTheirKind) {
  StartWith({.pieces = {{{0, 1}, "10,2,2"}, {{1, 1}, "10,1"}, {{3, 0}, "10,13"}},
             .keys = "TARGETS SI_SINGLESTAGE_COLORED:2"});
  MatchCats();
  EXPECT_EQ(Cell(0, 1).item->siInst->layers.size(), 2u);
  EXPECT_EQ(Cell(1, 1).item->siInst->layers.size(), 1u);
  EXPECT_EQ(Left(TargetType::SI_SINGLESTAGE_COLORED), 1);
}

TEST_F(MechanicsInPlay, PiecesSlideRoundACrateFoamSpreadsAndAnIngredientLeaves) {
  StartWith({.pieces = {{{5, 7}, "5,0"}, {{4, 8}, "2,0"}},
             .cells = {{{7, 7}, "144"}, {{8, 2}, "17"}},
             .keys = "TARGETS INGREDIENT1:1,THRIVING:1\nCollectors [5,8]"});
  game->Run("swipe 4,8 3,8\nsettle");
  EXPECT_TRUE(Cell(7, 8).item);
  EXPECT_EQ(Left(TargetType::INGREDIENT1), 0);
  EXPECT_EQ(Left(TargetType::THRIVING), 2);
}

TEST_F(MechanicsInPlay, SeedingRaisesThePowerupsMade) {
  const auto powerupsMade = [this](const std::string& keys) {
    Resources::Override("Levels/2", PatternLevel{.pieces = {{{4, 8}, "1,0"}}, .keys = keys}.Text());
    JumpIntoLevel(*game);
    PlayLevel(*game, 1, 10);
    return Count(ItemsTypes::RAINBOW) + MetaIngameDataBridge::Instance().GameItemsDestroyed[ItemsTypes::RAINBOW];
  };
  Launch(std::nullopt);
  const int unaided = powerupsMade("");
  const int seeded = powerupsMade(
      "autoPowGenProbMakeEasy 100\nautoPowGenProbMakeNeutral 100\nautoPowGenProbMakeHard 100\nautoPowGenPerMove 1\n"
      "autoPowGenMaxTotalOnGrid 9\npowupUniqueTypeMaxOnGrid RAINBOW:9");
  EXPECT_GT(seeded, unaided);
}

TEST_F(MechanicsInPlay, EveryKindTogetherKeepsPiecesAndCellsInStep) {
  Start(ReadWholeFile("tests/board/levels/every_kind.txt").value());
  for (int move = 0; move < 8 && !IsLevelOver(); ++move) {
    PlayLevel(*game, move, 1);
    for (const Ref<Item>& piece : Level().GameField->GetAllInChildren<Item>()) {
      ASSERT_EQ(piece->square->item, piece);
      ASSERT_TRUE(piece->square->CanGoInto());
      ASSERT_EQ(piece->GetNode().LocalPosition(), piece->square->LocalPosition());
    }
  }
}

}  // namespace
}  // namespace Quindle
