/*
 * Converts the text values of a level into typed settings, and answers a few lookups on them. Most
 * setters split a list with Entries, convert each field and throw LevelFormatError on a bad one.
 * They write in place, so a throw part way leaves what was already stored. They differ in what an
 * empty or short list does: some clear the setting, others keep the earlier values.
 */
#include "board/model/level_config.h"

#include <fmt/core.h>

#include "board/board_roles.h"
#include "board/model/level_reader.h"
#include "board/pieces/item_kinds.h"
#include "core/util/util.h"

namespace Quindle {
namespace {

// Weights are summed, so each is kept far from the top of an int.
constexpr int MAX_WEIGHT = 1'000'000;
constexpr int MAX_INT = std::numeric_limits<int>::max();

// An empty value is a list without entries, not one empty entry.
LevelText::Fields Entries(std::string_view text, char separator) {
  // Trimming comes first, so a value made of blanks alone counts as empty too.
  text = LevelText::Trim(text);
  return text.empty() ? LevelText::Fields{} : LevelText::Split(text, separator);
}

size_t KindIndex(std::string_view name) { return static_cast<size_t>(ItemKinds::GetTypeFromStr(name)); }

}  // namespace

void LevelConfig::ProcessGameDataFromString(std::string_view text, int number) {
  *this = ReadLevelText(*this, text, number);
  // The assignment above happens only if the reading returns, so the bar is set up from the new
  // level. Outside the player, or with no level flow registered, there is no bar to set up.
  if (const auto& level = Role<ILevelFlow>::Get(); level && bInPlayer) level->InitBar();
}

void LevelConfig::Initialize() {
  // The grid size must be set before this call; all earlier cell records are replaced by default
  // ones.
  squaresArray.assign(maxCols * maxRows, {});
  levelSquares.assign(maxCols * maxRows, {});
  ClearLevelItems();
  ClearPlusNIndices();
}

// Hands the cell back so that a check can sit inside an expression, as in GetCollectors.
CellCoords LevelConfig::RequireCell(CellCoords cell) const {
  if (!Contains(cell.col, cell.row)) {
    throw LevelFormatError(fmt::format("cell {},{} is outside the board", cell.col, cell.row));
  }
  return cell;
}

std::vector<CellCoords> LevelConfig::GetCollectors() const {
  std::vector<CellCoords> cells;
  // The text is parsed afresh on each call, and the first bad cell throws instead of being
  // skipped.
  for (std::string_view token : Entries(strCollectors, ' ')) cells.push_back(RequireCell(LevelText::ParseCell(token)));
  return cells;
}

SpecialItemConfig* LevelConfig::FindSpecialItemConfig(SpecialItemType type, int prefabIndx) {
  // The key is tested first because indexing can create an empty entry, which
  // SetSpecialItemConfigCSV makes use of. The pointer is borrowed; the map keeps ownership.
  return specialItemConfigs.ContainsKey(type, prefabIndx) ? specialItemConfigs[type][prefabIndx].get() : nullptr;
}

void LevelConfig::SetTargetsFromCSV(std::string_view text) {
  targets.clear();
  for (std::string_view goal : Entries(text, ',')) {
    const auto fields = LevelText::Split(goal, ':', 2);
    // Type and count are required, and a negative count is refused. A goal with just those two
    // gets iMisc1 0 and indxPreFlyAnim -1. The written order is kept, and the board's lookups by
    // type take the first match.
    targets.push_back({.type = Util::GetTargetTypeFromStr(fields[0]),
                       .count = LevelText::ParseIntIn(fields[1], 0, MAX_INT, "goal count"),
                       .iMisc1 = fields.size() > 2 ? LevelText::ParseInt(fields[2]) : 0,
                       .indxPreFlyAnim = fields.size() > 3 ? LevelText::ParseInt(fields[3]) : -1});
  }
}

void LevelConfig::SetAvailableBoostsFromCSV(std::string_view text) {
  boostsAvailable.clear();
  for (std::string_view name : Entries(text, ',')) {
    const BoostType boost = Util::GetBoostTypeFromStr(name);
    // A name that resolves to None is skipped without an error, and the rest of the list still
    // counts.
    if (boost != BoostType::None) boostsAvailable.push_back(boost);
  }
}

void LevelConfig::SetDisabledPowerupsFromCSV(std::string_view text) {
  disabledPowerups.clear();
  for (std::string_view pair : Entries(text, ',')) {
    const auto names = LevelText::Split(pair, '-', 2);
    disabledPowerups.push_back({ItemKinds::GetTypeFromStr(names[0]), ItemKinds::GetTypeFromStr(names[1])});
  }
}

void LevelConfig::SetPlusNProbsFromCSV(std::string_view text) {
  const auto entries = Entries(text, ',');
  // An empty value keeps the probabilities already there, unlike the goals and boosts, which it
  // clears.
  if (entries.empty()) return;
  plusNProbs.clear();
  for (std::string_view entry : entries) {
    plusNProbs.push_back(LevelText::ParseIntIn(entry, 0, MAX_WEIGHT, "probability"));
    // A weight's position selects its bonus value, so only a positive weight needs a valid
    // position. If PLUS_N_VALUE_COUNT were 3, "0,5,0,0" would pass, while "0,0,0,5" would be
    // refused for index 3.
    if (plusNProbs.back() > 0) {
      LevelText::RequireInRange(std::ssize(plusNProbs) - 1, 0, PLUS_N_VALUE_COUNT - 1, "bonus value index");
    }
  }
}

void LevelConfig::SetItemGenConfigFromCSV(std::string_view text) {
  // One flat list holds every skill level, each with all its colours, each colour with two
  // numbers. With 6 colours, the pair for skill 1, colour 2 starts at (1 * 6 + 2) * 2 = 16. The
  // loops read exactly the count asked for here.
  const std::vector<int> numbers = LevelText::ParseInts(text, PLAYER_SKILL_LEVEL_COUNT * MAX_COLORS * 2);
  auto next = numbers.begin();
  for (auto& skill : itemGenConfig) {
    for (auto& color : skill) {
      for (int& value : color) value = LevelText::RequireInRange(*next++, 0, MAX_WEIGHT, "weight or percentage");
    }
  }
}

void LevelConfig::SetMakeEasyProbsAndPLUO(int targetColorProb, int prob, int limitUsedOffset) {
  makeEasyTargetColorProb.fill(targetColorProb);
  makeEasyProb.fill(prob);
  percentLimitUsedOffset.fill(limitUsedOffset);
}

void LevelConfig::SetMakeEasyProbsAndPLUO_FromCSV(std::string_view text) {
  const auto entries = Entries(text, ',');
  // Entries beyond the last skill level are ignored, and levels without an entry keep their
  // values. "30:50:10" alone gives skill 0 a target colour probability of 30, a probability of 50
  // and an offset of 10.
  for (size_t skill = 0; skill < std::min(entries.size(), makeEasyProb.size()); ++skill) {
    const auto fields = LevelText::Split(entries[skill], ':', 3);
    makeEasyTargetColorProb[skill] = LevelText::ParseInt(fields[0]);
    makeEasyProb[skill] = LevelText::ParseInt(fields[1]);
    percentLimitUsedOffset[skill] = LevelText::ParseInt(fields[2]);
  }
}

void LevelConfig::InitPowupUniqueTypeMaxOnGridFromCSV(std::string_view text) {
  for (std::string_view entry : Entries(text, ',')) {
    const auto fields = LevelText::Split(entry, ':', 2);
    // One number serves all skill levels of the named kind; kinds not listed are left alone.
    powupMaxUniqueTypeOnGrid.at(KindIndex(fields[0])).fill(LevelText::ParseInt(fields[1]));
  }
}

void LevelConfig::SetPowupGenFromCSV(std::string_view text, PerSkill& values) {
  const auto entries = Entries(text, ',');
  // Too many entries are an error, raised before anything is written. With fewer, the remaining
  // skill levels keep their values.
  LevelText::RequireInRange(std::ssize(entries), 0, PLAYER_SKILL_LEVEL_COUNT, "number of skill levels");
  for (size_t skill = 0; skill < entries.size(); ++skill) values[skill] = LevelText::ParseInt(entries[skill]);
}

void LevelConfig::SetPowupUniqueTypeMaxOnGridFromCSV(std::string_view text, PerKindAndSkill& grid) {
  // Groups are parted by spaces because commas already separate the numbers inside one. Each group
  // replaces a whole row, one number per skill level.
  for (std::string_view group : Entries(text, ' ')) {
    const auto fields = LevelText::Split(group, ':', 2);
    const std::vector<int> numbers = LevelText::ParseInts(fields[1], PLAYER_SKILL_LEVEL_COUNT);
    std::copy_n(numbers.begin(), PLAYER_SKILL_LEVEL_COUNT, grid.at(KindIndex(fields[0])).begin());
  }
}

void LevelConfig::SetPowupPatternMaxTotalOnGridFromCSV(std::string_view text) {
  SetPowupGenFromCSV(text, powupPatternMaxTotalOnGrid);
}

void LevelConfig::SetPowupUniqueTypeMaxOnGridFromCSV(std::string_view text) {
  SetPowupUniqueTypeMaxOnGridFromCSV(text, powupMaxUniqueTypeOnGrid);
}

void LevelConfig::SetPowupPatternUniqueTypeMaxOnGridFromCSV(std::string_view text) {
  SetPowupUniqueTypeMaxOnGridFromCSV(text, powupPatternMaxUniqueTypeOnGrid);
}

void LevelConfig::SetSpecialItemConfigCSV(std::string_view text) {
  const auto tokens = Entries(text, ' ');
  if (tokens.empty()) return;
  // This empties just the list; records in specialItemConfigs that the new text doesn't name
  // remain available to FindSpecialItemConfig.
  lstSpecialItemConfigs.clear();
  for (std::string_view token : tokens) {
    const auto halves = LevelText::Split(LevelText::Unwrap(token), ':', 2);
    const auto type = ParseEnum<SpecialItemType>(halves[0]);
    if (!type) throw LevelFormatError(fmt::format("\"{}\" is no kind of special piece", halves[0]));
    // Fields "20-3-10-0-1-2-4" read as genProb 20, maxOnGrid 3, maxTotal 10, template 0,
    // startAtLayer 1, startAtClr 2 and genCols "4". As the dash is the separator, a negative
    // number can't be written.
    const auto fields = LevelText::Split(halves[1], '-', 7);
    const int prefabIndx = LevelText::ParseIntIn(fields[3], 0, specialItemPrefabCount - 1, "special template");

    // Type and template together identify a record. An existing one is overwritten in place, so
    // whoever shares it sees the new numbers, and the list and the map refer to the same object.
    std::shared_ptr<SpecialItemConfig>& config = specialItemConfigs[*type][prefabIndx];
    if (!config) config = std::make_shared<SpecialItemConfig>();
    config->type = *type;
    config->genProb = LevelText::ParseInt(fields[0]);
    config->maxOnGrid = LevelText::ParseInt(fields[1]);
    config->maxTotal = LevelText::ParseInt(fields[2]);
    config->prefabIndx = prefabIndx;
    config->startAtLayer = LevelText::ParseInt(fields[4]);
    config->startAtClr = LevelText::ParseIntIn(fields[5], 0, MAX_COLORS - 1, "colour");
    config->genCols = LevelText::Trim(fields[6]);
    if (!config->genCols.empty()) config->genColsList = LevelText::ParseInts(config->genCols);
    lstSpecialItemConfigs.push_back(config);
  }
}

void LevelConfig::ClearPowupGenArrays() {
  powupMaxTotalOnGrid = powupGenMaxPerMove = powupPatternMaxTotalOnGrid = powupPatternGenMaxPerMove = {};
  powupMaxUniqueTypeOnGrid = powupPatternMaxUniqueTypeOnGrid = {};
}

void LevelConfig::AllocatePlusNProbsArray() {
  // The limit type and bonus values must be final by now. Probabilities of matching length are
  // kept; otherwise all are dropped, so 4 read for 5 values become five zeros.
  const size_t count = (limitType == LIMIT::TIME ? plusNSecsVals : plusNMovesVals).size();
  if (plusNProbs.size() != count) plusNProbs.assign(count, 0);
}

}  // namespace Quindle
