/*
 * Turns the model's values back into level text and carries out the changes that an editor makes
 * to the model. The writers leave the model as it is; the ones for lists of records go through
 * JoinAs, and the two Save methods put the finished values behind keys that the level reader
 * knows. The editing methods change the cell arrays and the kept mechanic texts in place. Portals
 * and hidden objects are also passed on to the board in play, when LevelView has one.
 */
#include <fmt/format.h>

#include "board/level_view.h"
#include "board/model/level_config.h"
#include "board/pieces/item_kinds.h"
#include "board/pieces/plus_n.h"
#include "platform/data/numbers.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

// An entry may itself be a list, so write can call JoinAs again for an inner level.
template <class Range, class Write>
std::string JoinAs(const Range& entries, std::string_view separator, Write write) {
  std::vector<std::string> texts;
  for (const auto& entry : entries) texts.push_back(write(entry));
  return Join(texts, separator);
}

// Nothing is put between key and value, so the key must bring its own trailing blank. The reader's
// table holds these keys with the same blank.
void AppendLine(std::string& text, std::string_view key, std::string_view value) {
  text += fmt::format("{}{}\r\n", key, value);
}

// The brackets keep one cell's token from turning up inside another's: [1,2] is no part of [11,2],
// though a bare 1,2 would be.
std::string CollectorToken(int col, int row) { return fmt::format("[{0},{1}]", col, row); }

}  // namespace

std::string LevelConfig::GetTargetsCSV() const {
  return JoinAs(targets, ",", [](const TargetData& goal) {
    return fmt::format("{0}:{1}:{2}:{3}", EnumName(goal.type), goal.count, goal.iMisc1, goal.indxPreFlyAnim);
  });
}

std::string LevelConfig::GetAvailableBoostsCSV() const { return JoinAs(boostsAvailable, ",", EnumName<BoostType>); }

std::string LevelConfig::GetDisabledPowerupsCSV() const {
  return JoinAs(disabledPowerups, ",",
                [](const DisabledPowerup& pair) { return EnumName(pair.powerup) + "-" + EnumName(pair.fallback); });
}

std::string LevelConfig::GetPlusNProbsCSV() const { return fmt::to_string(fmt::join(plusNProbs, ",")); }

// Both levels are joined by commas, so the result is one flat list: weights 5 and 3 with percents
// 0 and 40 for the first two colours start it as 5,0,3,40. Position alone tells the skill level
// and the colour, so entries of 0 must be written too.
std::string LevelConfig::GetItemGenConfigCSV() const {
  return JoinAs(itemGenConfig, ",", [](const auto& skill) {
    return JoinAs(skill, ",", [](const auto& color) { return fmt::format("{},{}", color[0], color[1]); });
  });
}

std::string LevelConfig::GetMakeEasyProbsAndPLUO_CSV() const {
  std::vector<std::string> entries;
  for (int skill = 0; skill < PLAYER_SKILL_LEVEL_COUNT; ++skill) {
    entries.push_back(
        fmt::format("{0}:{1}:{2}", makeEasyTargetColorProb[skill], makeEasyProb[skill], percentLimitUsedOffset[skill]));
  }
  return Join(entries, ", ");
}

std::string LevelConfig::GetPowupGenCSV(const PerSkill& values) { return fmt::to_string(fmt::join(values, ",")); }

std::string LevelConfig::GetPowupUniqueTypeMaxOnGridCSV(const PerKindAndSkill& grid) {
  std::vector<ItemsTypes> powerups = EnumValues<ItemsTypes>();
  // The filter shortens the list of names only. Each row of the grid is still found by the enum's
  // value, not by the place in the shortened list.
  std::erase_if(powerups, [](ItemsTypes kind) { return !ItemKinds::IsTypePowerup(kind); });
  return JoinAs(powerups, " ", [&](ItemsTypes kind) {
    return EnumName(kind) + ":" + GetPowupGenCSV(grid[static_cast<size_t>(kind)]);
  });
}

std::string LevelConfig::GetPowupUniqueTypeMaxOnGridCSV() const {
  return GetPowupUniqueTypeMaxOnGridCSV(powupMaxUniqueTypeOnGrid);
}

std::string LevelConfig::GetPowupPatternUniqueTypeMaxOnGridCSV() const {
  return GetPowupUniqueTypeMaxOnGridCSV(powupPatternMaxUniqueTypeOnGrid);
}

std::string LevelConfig::GetSpecialItemConfigCSV() const {
  std::vector<std::string> tokens;
  for (const auto& [type, configs] : specialItemConfigs) {
    for (const auto& [prefabIndx, config] : configs) {
      // A rule with probability 0 is not written, so its limits are gone once the text is read
      // back.
      if (config->genProb == 0) continue;
      tokens.push_back(fmt::format("[{0}:{1}-{2}-{3}-{4}-{5}-{6}-{7}]", EnumName(type), config->genProb,
                                   config->maxOnGrid, config->maxTotal, prefabIndx, config->startAtLayer,
                                   config->startAtClr, config->genCols));
    }
  }
  return Join(tokens, " ");
}

void LevelConfig::SaveAutoPowGenConfig(std::string& text) const {
  AppendLine(text, "autoPowGenProbMakeEasy ", NumberText(powupGenProbMakeEasy));
  AppendLine(text, "autoPowGenProbMakeNeutral ", NumberText(powupGenProbMakeNeutral));
  AppendLine(text, "autoPowGenProbMakeHard ", NumberText(powupGenProbMakeHard));
  AppendLine(text, "autoPowGenProbLastMovOrTm ", NumberText(powupGenProbLastMoveOrTime));
  AppendLine(text, "autoPowGenMaxTotalOnGrid2 ", GetPowupMaxTotalOnGridCSV());
  AppendLine(text, "autoPowGenPerMove2 ", GetPowupGenMaxPerMoveCSV());
  AppendLine(text, "powupUniqueTypeMaxOnGrid2 ", GetPowupUniqueTypeMaxOnGridCSV());
}

void LevelConfig::SaveAutoPowPatternGenConfig(std::string& text) const {
  AppendLine(text, "autoPowPatternGenProbMakeEasy ", NumberText(powupPatternGenProbMakeEasy));
  AppendLine(text, "autoPowPatternGenProbMakeNeutral ", NumberText(powupPatternGenProbMakeNeutral));
  AppendLine(text, "autoPowPatternGenProbMakeHard ", NumberText(powupPatternGenProbMakeHard));
  AppendLine(text, "autoPowPatternGenProbLastMovOrTm ", NumberText(powupPatternGenProbLastMoveOrTime));
  AppendLine(text, "autoPowPatternGenMaxTotalOnGrid2 ", GetPowupPatternMaxTotalOnGridCSV());
  AppendLine(text, "autoPowPatternGenPerMove2 ", GetPowupPatternGenMaxPerMoveCSV());
  AppendLine(text, "powupPatternUniqueTypeMaxOnGrid2 ", GetPowupPatternUniqueTypeMaxOnGridCSV());
}

bool LevelConfig::AddCollectorAt(int col, int row) {
  const std::string token = CollectorToken(col, row);
  // The namespace has to be named, because the member Contains(col, row) hides the function for
  // texts.
  if (Quindle::Contains(strCollectors, token)) return false;
  // Trim takes off the blank that would lead the text when the list was empty.
  strCollectors = Trim(strCollectors + " " + token);
  return true;
}

bool LevelConfig::RemoveCollectorAt(int col, int row) {
  std::vector<std::string> tokens = SplitNonEmpty(strCollectors, " ");
  // Tokens are compared whole and all equal ones go. Without a match strCollectors is not rebuilt.
  if (std::erase(tokens, CollectorToken(col, row)) == 0) return false;
  strCollectors = Join(tokens, " ");
  return true;
}

void LevelConfig::ClearAllObstacles() {
  for (SquareBlocks& cell : levelSquares) {
    cell.block = SquareTypes::EMPTY;
    cell.obstacle = SquareTypes::NONE;
  }
  // Large obstacles are kept as text and not in the cells, so the loop above does not reach them.
  strLargeObstacles.clear();
}

void LevelConfig::ClearAllItems() {
  // Only the board's part of the arrays is reset: indices 0 to 62 on a 7 x 9 board. A piece keeps
  // its colour, layer and start colour; just its type goes back to ANY.
  for (int index = 0; index < maxCols * maxRows; ++index) {
    levelItems[index].type = ItemsTypes::ANY;
    plusNIndices[index] = -1;
  }
}

void LevelConfig::ClearAllMisc() {
  strCollectors.clear();
  strPortals.clear();
  strHiddenObjects.clear();
  strConveyors.clear();
  strPartitionSets.clear();
  // These calls pass on the texts as they now stand, so they must follow the clearing; earlier
  // they would load the old portals and objects again.
  ProcessPortals();
  ProcessHiddenObjects();
}

void LevelConfig::ProcessPortals() const {
  // Without a board the text simply stays in the model.
  if (const auto board = LevelView::inst()) board->portalManager.LoadPortals(strPortals);
}

void LevelConfig::ProcessHiddenObjects() const {
  if (const auto board = LevelView::inst()) board->hiddenObjectManager.LoadHiddenObjects(strHiddenObjects);
}

// Reader copies both value lists from the previous model, so what is set here carries over to a
// level read with this model as the previous one.
void LevelConfig::ReinitPlusNMovesSecs() {
  plusNMovesVals.assign(PlusN::MOVE_VALUES.begin(), PlusN::MOVE_VALUES.end());
  plusNSecsVals.assign(PlusN::SECOND_VALUES.begin(), PlusN::SECOND_VALUES.end());
  AllocatePlusNProbsArray();
}

}  // namespace Quindle
