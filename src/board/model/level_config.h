// The model of one level, and the reader and writers of its text (docs/levels.md has the grammar).
// LevelView owns the model of the level in play. Cell arrays are indexed by IndexOf, with row 0 at the top.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/level_records.h"
#include "board/model/level_text.h"
#include "board/model/multi_key_dictionary.h"
#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/level_difficulty.h"
#include "core/vocabulary/limit.h"

namespace Quindle {

class Square;

class LevelConfig {
 public:
  explicit LevelConfig(bool inPlayer = true) : bInPlayer(inPlayer) {}

  // A text that cannot be played throws LevelFormatError, naming the level, the line and the reason, and leaves the
  // model as it was. The mechanic texts are only kept: their managers read them.
  void ProcessGameDataFromString(std::string_view text, int number);
  // Sizes the cell arrays for maxCols x maxRows plain cells.
  void Initialize();

  bool IsInPlayer() const { return bInPlayer; }
  bool Contains(int col, int row) const { return col >= 0 && col < maxCols && row >= 0 && row < maxRows; }
  int IndexOf(int col, int row) const { return col + row * maxCols; }
  // Throws LevelFormatError for a cell outside the grid.
  CellCoords RequireCell(CellCoords cell) const;
  std::vector<CellCoords> GetCollectors() const;
  // Null when the level has no rule for that template.
  SpecialItemConfig* FindSpecialItemConfig(SpecialItemType type, int prefabIndx);

  // Readers of single values; each throws LevelFormatError.
  void SetTargetsFromCSV(std::string_view text);
  void SetAvailableBoostsFromCSV(std::string_view text);
  void SetDisabledPowerupsFromCSV(std::string_view text);
  void SetPlusNProbsFromCSV(std::string_view text);
  void SetItemGenConfigFromCSV(std::string_view text);
  void SetMakeEasyProbsAndPLUO(int targetColorProb, int prob, int limitUsedOffset);
  void SetMakeEasyProbsAndPLUO_FromCSV(std::string_view text);
  void InitPowupMaxTotalOnGrid(int n) { powupMaxTotalOnGrid.fill(n); }
  void InitPowupGenMaxPerMove(int n) { powupGenMaxPerMove.fill(n); }
  void InitPowupUniqueTypeMaxOnGridFromCSV(std::string_view text);
  static void SetPowupGenFromCSV(std::string_view text, PerSkill& values);
  static void SetPowupUniqueTypeMaxOnGridFromCSV(std::string_view text, PerKindAndSkill& grid);
  void SetPowupMaxTotalOnGridFromCSV(std::string_view text) { SetPowupGenFromCSV(text, powupMaxTotalOnGrid); }
  void SetPowupGenMaxPerMoveCSV(std::string_view text) { SetPowupGenFromCSV(text, powupGenMaxPerMove); }
  void SetPowupPatternMaxTotalOnGridFromCSV(std::string_view text);
  void SetPowupPatternGenMaxPerMoveCSV(std::string_view text) { SetPowupGenFromCSV(text, powupPatternGenMaxPerMove); }
  void SetPowupUniqueTypeMaxOnGridFromCSV(std::string_view text);
  void SetPowupPatternUniqueTypeMaxOnGridFromCSV(std::string_view text);
  void SetSpecialItemConfigCSV(std::string_view text);

  void ClearLevelItems() { levelItems.fill({}); }
  void ClearPlusNIndices() { plusNIndices.fill(-1); }
  void ClearItemGenConfig() { itemGenConfig = {}; }
  void ClearPowupGenArrays();
  void AllocatePlusNProbsArray();

  // Writers, in the forms that the readers take.
  std::string GetTargetsCSV() const;
  std::string GetAvailableBoostsCSV() const;
  std::string GetDisabledPowerupsCSV() const;
  std::string GetPlusNProbsCSV() const;
  std::string GetItemGenConfigCSV() const;
  std::string GetMakeEasyProbsAndPLUO_CSV() const;
  static std::string GetPowupGenCSV(const PerSkill& values);
  std::string GetPowupMaxTotalOnGridCSV() const { return GetPowupGenCSV(powupMaxTotalOnGrid); }
  std::string GetPowupGenMaxPerMoveCSV() const { return GetPowupGenCSV(powupGenMaxPerMove); }
  std::string GetPowupPatternMaxTotalOnGridCSV() const { return GetPowupGenCSV(powupPatternMaxTotalOnGrid); }
  std::string GetPowupPatternGenMaxPerMoveCSV() const { return GetPowupGenCSV(powupPatternGenMaxPerMove); }
  static std::string GetPowupUniqueTypeMaxOnGridCSV(const PerKindAndSkill& grid);
  std::string GetPowupUniqueTypeMaxOnGridCSV() const;
  std::string GetPowupPatternUniqueTypeMaxOnGridCSV() const;
  std::string GetSpecialItemConfigCSV() const;
  void SaveAutoPowGenConfig(std::string& text) const;
  void SaveAutoPowPatternGenConfig(std::string& text) const;

  // Editing.
  bool AddCollectorAt(int col, int row);
  bool RemoveCollectorAt(int col, int row);
  void ClearAllObstacles();
  void ClearAllItems();
  void ClearAllMisc();
  void ProcessPortals() const;
  void ProcessHiddenObjects() const;
  void ReinitPlusNMovesSecs();

  int levelNumber = 0;
  bool bInPlayer;
  // How many special-piece templates a text may choose from.
  int specialItemPrefabCount = std::numeric_limits<int>::max();

  int maxCols = 0;
  int maxRows = 0;
  std::vector<SquareBlocks> levelSquares;
  std::array<ItemEditor, MAX_SQUARES> levelItems{};
  std::array<int, MAX_SQUARES> plusNIndices{};
  std::vector<Ref<Square>> squaresArray;  // filled by LevelView::GenerateLevel
  int solidBlockLayers = 5;
  int wireBlockLayers = 4;

  LIMIT limitType = LIMIT::MOVES;
  int limit = 0;
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  std::vector<TargetData> targets;
  LevelDifficulty levelDifficulty = LevelDifficulty::EASY;
  std::vector<BoostType> boostsAvailable;
  std::vector<DisabledPowerup> disabledPowerups;
  std::string strHelpPrefabName = "help001";
  bool bShowHelpOnStart = false;

  int colorLimit = 0;
  // [skill level][colour]: the refill weight, then the most pieces as a percent of the cells (0 means 100).
  std::array<std::array<std::array<int, 2>, MAX_COLORS>, PLAYER_SKILL_LEVEL_COUNT> itemGenConfig{};
  // An empty list allows every column.
  std::string ingredientColumns;
  std::vector<int> ingredientCols;
  std::string itemGenColumns;
  std::vector<int> itemGenCols;
  MultiKeyDictionary<SpecialItemType, int, std::shared_ptr<SpecialItemConfig>> specialItemConfigs;
  std::vector<std::shared_ptr<SpecialItemConfig>> lstSpecialItemConfigs;

  int oneInN = 0;
  int maxPlusNItems = 0;
  std::vector<int> plusNProbs;
  std::vector<int> plusNMovesVals;
  std::vector<int> plusNSecsVals;

  int spDeltaWin = 0;
  int spDeltaLoss = 0;
  float offlineSkillPtReduction_XHrs = 0;
  int offlineSkillPtReduction_AmtPerXHrs = 0;
  int offlineSkillPtReduction_AmtMax = 0;
  int offlineSkillPtReduction_PostLoss = 0;

  PerSkill makeEasyTargetColorProb{};
  PerSkill makeEasyProb{};
  PerSkill percentLimitUsedOffset{};

  float powupGenProbMakeNeutral = 0;
  float powupGenProbMakeEasy = 0;
  float powupGenProbMakeHard = 0;
  float powupGenProbLastMoveOrTime = 0;
  PerSkill powupMaxTotalOnGrid{};
  PerSkill powupGenMaxPerMove{};
  PerKindAndSkill powupMaxUniqueTypeOnGrid{};

  float powupPatternGenProbMakeNeutral = 0;
  float powupPatternGenProbMakeEasy = 0;
  float powupPatternGenProbMakeHard = 0;
  float powupPatternGenProbLastMoveOrTime = 0;
  PerSkill powupPatternMaxTotalOnGrid{};
  PerSkill powupPatternGenMaxPerMove{};
  PerKindAndSkill powupPatternMaxUniqueTypeOnGrid{};

  std::vector<std::string> strConveyors;
  std::vector<std::string> strPartitionSets;
  std::string strPortals;
  std::string strCollectors;
  std::string strHiddenObjects;
  std::string strLargeObstacles;
  std::string strItemGenerators;
};

}  // namespace Quindle
