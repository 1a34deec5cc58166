#include "board/model/level_config.h"

#include <gtest/gtest.h>

#include "platform/data/strings.h"

namespace Quindle {
namespace {

const std::string HEAD = "SIZE 3/2\nCOLOR LIMIT 4\n";
const std::string ROWS = "10 10 10\n10 10 10\n9,0 9,0 9,0\n9,0 9,0 9,0\n";

LevelConfig Read(const std::string& text) {
  LevelConfig level;
  level.specialItemPrefabCount = 4;
  level.ProcessGameDataFromString(text, 7);
  return level;
}

TEST(LevelText, RowsFillCellsAndPiecesWithEitherLineEnd) {
  const std::string text = HEAD + "SOLID BLOCK LAYERS 3\n 14  142 53 \n00\n0,3 8,0 10,2,1,4\n5,1\nnever read\n";
  for (const std::string& variant : {text, ReplaceAll(text, "\n", "\r\n")}) {
    const LevelConfig level = Read(variant);
    EXPECT_EQ(level.levelSquares[0].nLayer, 2);
    EXPECT_EQ(level.levelSquares[1].obstacle, SquareTypes::SOLIDBLOCK);
    EXPECT_EQ(level.levelSquares[2].block, SquareTypes::DOUBLEBLOCK);
    EXPECT_EQ(level.levelSquares[2].nLayer, 3);
    EXPECT_EQ(level.levelSquares[3].block, SquareTypes::NONE);
    EXPECT_EQ(level.levelSquares[4].block, SquareTypes::EMPTY);
    EXPECT_EQ(level.levelItems[0].color, 3);
    EXPECT_EQ(level.levelItems[2].nLayer, 1);
    EXPECT_EQ(level.levelItems[2].startAtClr, 4);
    EXPECT_EQ(level.levelItems[3].type, ItemsTypes::INGREDIENT);
    EXPECT_EQ(level.levelItems[4].type, ItemsTypes::ANY);
  }
}

TEST(LevelText, KeyOrderMatters) {
  EXPECT_EQ(Read(HEAD + "MODE 1\nTARGETS ITEM1:5\n" + ROWS).GetTargetsCSV(), "ITEM1:5:0:-1");
  EXPECT_EQ(Read(HEAD + "TARGETS PWR_BOMB:5:2\nMODE 1\n" + ROWS).GetTargetsCSV(), "PWR_RAINBOW:5:2:-1,SCORE:1000:0:0");
  EXPECT_EQ(Read(HEAD + "PlusNProbabilities 20,80\nLIMIT 0/9\n" + ROWS).GetPlusNProbsCSV(), "");
  EXPECT_EQ(Read(HEAD + "LIMIT 0/9\nPlusNProbabilities 20,80\n" + ROWS).GetPlusNProbsCSV(), "20,80");
  EXPECT_EQ(Read("PlusNIndices 1,1,2\n" + HEAD + ROWS).plusNIndices[4], -1);
  EXPECT_EQ(Read(HEAD + "PlusNIndices 1,1,2\n" + ROWS).plusNIndices[4], 2);
  EXPECT_EQ(Read(HEAD + "percentLimitUsedOffset 5\nmakeEasyProb 9\n" + ROWS).makeEasyProb[4], 50);
  EXPECT_EQ(Read(HEAD + "makeEasyProb 9\npercentLimitUsedOffset 5\n" + ROWS).makeEasyProb[4], 9);
  EXPECT_EQ(Read(HEAD + "TotalConveyors 2\nConveyor1 1, 0 | [0,0] [1,0]\n" + ROWS).strConveyors,
            (std::vector<std::string>{"", "1, 0 | [0,0] [1,0]"}));
}

TEST(LevelText, WritersGiveBackWhatWasRead) {
  const std::string specials = "[SingleStage:5-1-2-0-0-0-] [MultiStage:10-3-0-2-2-1-0,2]";
  LevelConfig level = Read(HEAD + "Special Item Config " + specials +
                           "\nDisabled Powerups PACKAGE-NONE\nAvailable Boosts Bomb,None,Hand\n"
                           "MakeEasyProbsAndPercentLUOffsets 1:2:3, 4:5:6\nautoPowGenProbMakeHard 2.5\n"
                           "powupUniqueTypeMaxOnGrid TNT:2\nautoPowPatternGenPerMove2 1,2,3\n"
                           "powupPatternUniqueTypeMaxOnGrid2 BOMB:1,2,3,4,5\n" +
                           ROWS);
  EXPECT_EQ(level.GetSpecialItemConfigCSV(), specials);
  EXPECT_EQ(level.GetDisabledPowerupsCSV(), "EXPLOSIVE-NONE");
  EXPECT_EQ(level.GetAvailableBoostsCSV(), "Rainbow,Hand");
  EXPECT_EQ(level.GetMakeEasyProbsAndPLUO_CSV(), "1:2:3, 4:5:6, 30:50:0, 30:50:0, 30:50:0");

  level.itemGenConfig[1][2] = {7, 40};
  std::string saved = "Item Prob Data " + level.GetItemGenConfigCSV() + "\n";
  level.SaveAutoPowGenConfig(saved);
  level.SaveAutoPowPatternGenConfig(saved);
  const LevelConfig again = Read(HEAD + saved + ROWS);
  EXPECT_EQ(again.itemGenConfig, level.itemGenConfig);
  EXPECT_EQ(again.powupGenProbMakeHard, 2.5f);
  EXPECT_EQ(again.powupPatternGenMaxPerMove, (PerSkill{1, 2, 3, 0, 0}));
  EXPECT_EQ(again.powupMaxUniqueTypeOnGrid[int(ItemsTypes::TNT)], (PerSkill{2, 2, 2, 2, 2}));
  EXPECT_EQ(again.powupPatternMaxUniqueTypeOnGrid[int(ItemsTypes::RAINBOW)], (PerSkill{1, 2, 3, 4, 5}));
}

TEST(LevelText, ABadTextIsRejectedWithItsLineAndChangesNothing) {
  const std::pair<std::string, int> CASES[] = {
      {"", 0},
      {"SIZE 12/11\n", 1},
      {"SIZE 65536/65536\n", 1},
      {"SIZE 3/2\nCOLOR LIMIT 7\n" + ROWS, 2},
      {HEAD + "LIMIT 0/many\n" + ROWS, 3},
      {HEAD + "TARGETS CAKE:1\n" + ROWS, 3},
      {HEAD + "Item Prob Data 1,2,3\n" + ROWS, 3},
      {HEAD + "autoPowGenPerMove2 1,2,3,4,5,6\n" + ROWS, 3},
      {HEAD + "Conveyor 0 1,0|[0,0] [1,0]\n" + ROWS, 3},
      {HEAD + "PlusNIndices 0,2,1\n" + ROWS, 3},
      {HEAD + "PlusNIndices 0,0,3\n" + ROWS, 3},
      {HEAD + "Special Item Config [MultiStage:10-3-0-4-2-0-]\n" + ROWS, 3},
      {"Collectors [3,1]\n" + HEAD + ROWS, 1},
      {HEAD + "\nItem Gen Cols 0,3\n" + ROWS, 4},
      {HEAD + "10 10 10 10\n" + ROWS, 3},
      {HEAD + "10\n1\n" + ROWS, 4},
      {HEAD + "10\n10\n9,0\n", 5},
      {HEAD + "10\n10\n0,6\n9,0\n", 5},
      {HEAD + "10\n10\n9,0\n5,2\n", 6},
      {HEAD + "10\n10\n9,0\n10,4\n", 6},
  };
  for (const auto& [text, line] : CASES) {
    LevelConfig level = Read("SIZE 1/1\nCOLOR LIMIT 3\nTARGETS ITEM2:4\n10\n9,0\n");
    try {
      level.ProcessGameDataFromString(text, 8);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const LevelFormatError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("Level 8, line " + std::to_string(line) + ": "))
          << error.what();
    }
    EXPECT_EQ(level.levelNumber, 7);
    EXPECT_EQ(level.maxCols, 1);
    EXPECT_EQ(level.targets.size(), 1u);
  }
}

}  // namespace
}  // namespace Quindle
