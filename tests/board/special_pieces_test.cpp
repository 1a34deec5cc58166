#include "board/board_fixture.h"
#include "board/pieces/special_item_prefab.h"

namespace Quindle {
namespace {

class SpecialPieces : public BoardTest {
 protected:
  // Each hit is a match of that colour digit or a powerup 'p'; '-' begins the next combo. Gives the layers left.
  size_t Hit(Item& piece, std::string_view hits) {
    for (const char hit : hits) {
      if (hit == '-') {
        ++board->combo;
      } else {
        piece.ProcessSpecialItemHit(hit == 'p', hit == 'p' ? NO_MATCH_COLOR : hit - '0');
      }
    }
    return piece.siInst->layers.size();
  }
};

TEST_F(SpecialPieces, EachKindTakesItsOwnHitsOncePerCombo) {
  const struct {
    const char* piece;
    const char* hits;
    size_t layersLeft;
    bool collected;
  } CASES[] = {
      {"10,0", "3", 0, true},         {"10,1", "3", 1, false},     {"10,1", "3p", 0, true},
      {"10,2,2", "01", 2, false},     {"10,2,9", "0-1", 1, false}, {"10,2,0", "0", 0, true},
      {"10,3,2", "p-0", 2, false},    {"10,4,2", "0-0", 0, true},  {"10,5,2", "0-0", 0, false},
      {"10,6,2", "p-p", 0, true},     {"10,10", "1", 1, false},    {"10,10", "12", 0, true},
      {"10,16,2", "1-0-p", 1, false},
  };
  for (const auto& [piece, hits, layersLeft, collected] : CASES) {
    Load("10", piece);
    EXPECT_EQ(Hit(Piece(0, 0), hits), layersLeft) << piece << " " << hits;
    EXPECT_EQ(static_cast<bool>(Piece(0, 0).GetSpecialCollectedGO().go), collected) << piece << " " << hits;
  }
}

TEST_F(SpecialPieces, AColourHitMayTakeALowerLayer) {
  Load("10 10", "10,15,2 10,15,1");
  Piece(0, 0).siInst->layerMatchColors = {2, 4, 2};
  Hit(Piece(0, 0), "4");
  EXPECT_EQ(Piece(0, 0).siInst->layerMatchColors, (std::vector{2, 2}));

  Piece(1, 0).siInst->layerMatchColors = {1, 3};
  Piece(1, 0).siInst->collectOnReveal = true;
  EXPECT_EQ(Hit(Piece(1, 0), "1"), 0u);
  EXPECT_EQ(Piece(1, 0).GetSpecialCollectedGO().go->Name(), "bowls_0_0");
}

TEST_F(SpecialPieces, AMatchBesideOneHitsItUnlessItIsWired) {
  Load("10 10 130", "10,2,2 . 10,2,2");
  Cell(1, 0).DestroyBlock({.bDestroyNeighbours = true, .matchClr = 1});
  EXPECT_EQ(Piece(0, 0).siInst->layers.size(), 2u);
  EXPECT_EQ(Piece(2, 0).siInst->layers.size(), 3u);
}

TEST_F(SpecialPieces, AButterflyCyclesThroughTheLevelsColours) {
  std::string weights;
  for (int skill = 0; skill < PLAYER_SKILL_LEVEL_COUNT; ++skill) weights += "1,0,1,0,0,0,1,0,0,0,0,0,";
  Load("10", "10,14,0,5", "Item Prob Data " + weights + "0");
  for (const int color : {0, 1, 3, 0}) {
    EXPECT_EQ(Piece(0, 0).siInst->GetLayerColor(0), color);
    EXPECT_EQ(Piece(0, 0).GetCurrSpriteRenderer()->sprite.Name(), fmt::format("board/special/butterfly_{}", color));
    Piece(0, 0).UpdateColorChangerLayers(true, false);
  }
}

TEST_F(SpecialPieces, RefillsKeepToTheirCapsAndColumns) {
  Load("10 10", "", "Special Item Config [SingleStage:100-1-2-0-0-0-0]");
  const auto refill = [&](int col) {
    const Ref<Item> piece = Cell(col, 0).GenItem(1, Item::GenFrom::ItemGenConfig);
    Frames(1);
    return piece;
  };
  EXPECT_FALSE(refill(1)->siInst);
  for (int made = 0; made < 2; ++made) {
    const Ref<Item> special = refill(0);
    EXPECT_FALSE(refill(0)->siInst);
    EXPECT_EQ(Hit(*special, "0"), 0u);
  }
  EXPECT_FALSE(refill(0)->siInst);
}

}  // namespace
}  // namespace Quindle
