/*
 * Reads a level's text into a new model, so that a text that fails leaves the caller's model
 * untouched. Read splits the text into numbered lines, and ReadLines takes header lines for as
 * long as FindKey knows their key, sending each value to that key's sink. The first line without a
 * known key begins the board: maxRows rows of cells, then as many rows of pieces. Checks that need
 * the final board size wait in m_lateChecks until the rows are in. m_lineNumber follows the line
 * at work, and Read puts it into the error message.
 */
#include "board/model/level_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "platform/base/log.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

constexpr int DEFAULT_MAKE_EASY_TARGET_COLOR_PROB = 30;
constexpr int DEFAULT_MAKE_EASY_PROB = 50;
constexpr int MAX_AMOUNT = 100'000'000;
constexpr int MAX_LAYERS = 10;
// Bounds the slots that Announce makes, so that a mistyped total cannot ask for a huge list.
constexpr int MAX_MECHANIC_LINES = 1000;

int Digit(char character) {
  if (character < '0' || character > '9') throw LevelFormatError(fmt::format("'{}' is not a digit", character));
  return character - '0';
}

// One Reader serves one text, since Read moves m_level out at its end. The waiting late checks
// capture this, so a Reader must not be copied or moved before they have run.
class Reader {
 public:
  Reader(const LevelConfig& previous, int levelNumber);
  LevelConfig Read(std::string_view text);

 private:
  using Value = std::string_view;
  // Where a key's value goes: straight into a field, or through a reader of the model or of this class.
  using Sink = std::variant<std::monostate, int LevelConfig::*, float LevelConfig::*, bool LevelConfig::*,
                            std::string LevelConfig::*, void (LevelConfig::*)(Value), void (Reader::*)(Value)>;
  struct Key {
    std::string_view text;
    Sink sink;
  };
  struct Line {
    int number;
    std::string_view text;
  };
  // Keeps the number of the line that gave the value, because by the time the check runs
  // m_lineNumber has moved on to the last row.
  struct LateCheck {
    int lineNumber;
    std::function<void()> run;
  };
  static const Key* FindKey(std::string_view line);

  void ReadLines(const std::vector<Line>& lines);
  // Accepts a key and drops its value. Such a key must still be in the table, as an unknown one
  // would end the header.
  void Apply(std::monostate, Value) {}
  void Apply(int LevelConfig::* field, Value value) { m_level.*field = LevelText::ParseInt(value); }
  void Apply(float LevelConfig::* field, Value value) { m_level.*field = LevelText::ParseFloat(value); }
  void Apply(bool LevelConfig::* field, Value value) { m_level.*field = LevelText::ParseBool(value); }
  // The characters are copied into the field; value points into a text that lives for one header
  // line only.
  void Apply(std::string LevelConfig::* field, Value value) { m_level.*field = value; }
  void Apply(void (LevelConfig::*read)(Value), Value value) { (m_level.*read)(value); }
  void Apply(void (Reader::*read)(Value), Value value) { (this->*read)(value); }

  void Size(Value value);
  void Limit(Value value);
  void Stars(Value value);
  void Mode(Value value);
  void Difficulty(Value value);
  void ColorLimit(Value value) { m_level.colorLimit = LevelText::ParseIntIn(value, 1, MAX_COLORS, "colour limit"); }
  void IngredientColumns(Value value) { Columns(value, m_level.ingredientColumns, m_level.ingredientCols); }
  void ItemGenColumns(Value value) { Columns(value, m_level.itemGenColumns, m_level.itemGenCols); }
  // Held back, because SetMakeEasyProbsAndPLUO takes all three numbers at once and the offset
  // comes on a line of its own.
  void HoldTargetColorProb(Value value) { m_heldTargetColorProb = LevelText::ParseInt(value); }
  void HoldMakeEasyProb(Value value) { m_heldMakeEasyProb = LevelText::ParseInt(value); }
  void LimitUsedOffset(Value value);
  void PowupTotal(Value value) { m_level.InitPowupMaxTotalOnGrid(LevelText::ParseInt(value)); }
  void PowupPerMove(Value value) { m_level.InitPowupGenMaxPerMove(LevelText::ParseInt(value)); }
  void SolidLayers(Value value) { m_level.solidBlockLayers = LevelText::ParseIntIn(value, 1, MAX_LAYERS, "layers"); }
  void WireLayers(Value value) { m_level.wireBlockLayers = LevelText::ParseIntIn(value, 1, MAX_LAYERS, "layers"); }
  void TotalConveyors(Value value) { Announce(value, m_level.strConveyors); }
  void Conveyor(Value value) { NumberedText(value, m_level.strConveyors); }
  void TotalPartitionSets(Value value) { Announce(value, m_level.strPartitionSets); }
  void PartitionSet(Value value) { NumberedText(value, m_level.strPartitionSets); }
  void Collectors(Value value);
  void SpecialItems(Value value);
  void PlusNIndices(Value value);

  void Columns(Value value, std::string& text, std::vector<int>& columns);
  void CheckColumnsLater(std::vector<int> columns);
  static void Announce(Value value, std::vector<std::string>& texts);
  static void NumberedText(Value value, std::vector<std::string>& texts);

  LevelText::Fields RowTokens(Value line) const;
  void ProcessSquaresFromString(Value line, int row);
  void ProcessItemsFromString(Value line, int row);

  LevelConfig m_level;
  int m_lineNumber = 0;
  int m_heldTargetColorProb = DEFAULT_MAKE_EASY_TARGET_COLOR_PROB;
  int m_heldMakeEasyProb = DEFAULT_MAKE_EASY_PROB;
  // Checks against the board's size, which a later line may give.
  std::vector<LateCheck> m_lateChecks;
};

const Reader::Key* Reader::FindKey(std::string_view line) {
  using Model = LevelConfig;
  using ModelReader = void (Model::*)(Value);
  // The first key that begins the line wins, so a key that is the start of another must stand
  // after the longer one; at present there is no such pair. A trailing blank is part of the key
  // and keeps autoPowGenPerMove from matching autoPowGenPerMove2. Keys without it also match a
  // bare line, or one whose number follows directly, as in Conveyor0. The cast picks the
  // one-argument overload of an overloaded name, which the variant could not choose by itself.
  static constexpr Key KEYS[] = {
      {"SIZE ", &Reader::Size},
      {"LIMIT ", &Reader::Limit},
      {"STARS ", &Reader::Stars},
      {"TARGETS ", &Model::SetTargetsFromCSV},
      {"MODE ", &Reader::Mode},
      {"DIFFICULTY ", &Reader::Difficulty},
      {"COLOR LIMIT ", &Reader::ColorLimit},
      {"Available Boosts ", &Model::SetAvailableBoostsFromCSV},
      {"Disabled Powerups ", &Model::SetDisabledPowerupsFromCSV},
      {"Item Prob Data ", &Model::SetItemGenConfigFromCSV},
      {"Ingerdient Cols ", &Reader::IngredientColumns},
      {"Item Gen Cols ", &Reader::ItemGenColumns},
      {"ItemPlusNOneIn ", &Model::oneInN},
      {"MaxPlusNItems ", &Model::maxPlusNItems},
      {"PlusNProbabilities ", &Model::SetPlusNProbsFromCSV},
      {"SPDeltaWin ", &Model::spDeltaWin},
      {"SPDeltaLoss ", &Model::spDeltaLoss},
      {"makeEasyTargetColorProb ", &Reader::HoldTargetColorProb},
      {"makeEasyProb ", &Reader::HoldMakeEasyProb},
      {"percentLimitUsedOffset ", &Reader::LimitUsedOffset},
      {"MakeEasyProbsAndPercentLUOffsets ", &Model::SetMakeEasyProbsAndPLUO_FromCSV},
      {"helpPrefabName ", &Model::strHelpPrefabName},
      {"helpShowOnStart ", &Model::bShowHelpOnStart},
      {"offlineSkillPtReduction_XHrs ", &Model::offlineSkillPtReduction_XHrs},
      {"offlineSkillPtReduction_AmtMax ", &Model::offlineSkillPtReduction_AmtMax},
      {"offlineSkillPtReduction_AmtPerXHrs ", &Model::offlineSkillPtReduction_AmtPerXHrs},
      {"offlineSkillPtReduction_PostLoss ", &Model::offlineSkillPtReduction_PostLoss},
      {"autoPowGenProbMakeEasy ", &Model::powupGenProbMakeEasy},
      {"autoPowGenProbMakeNeutral ", &Model::powupGenProbMakeNeutral},
      {"autoPowGenProbMakeHard ", &Model::powupGenProbMakeHard},
      {"autoPowGenProbLastMovOrTm ", &Model::powupGenProbLastMoveOrTime},
      {"autoPowGenMaxTotalOnGrid ", &Reader::PowupTotal},
      {"autoPowGenPerMove ", &Reader::PowupPerMove},
      {"powupUniqueTypeMaxOnGrid ", &Model::InitPowupUniqueTypeMaxOnGridFromCSV},
      {"autoPowGenMaxTotalOnGrid2 ", &Model::SetPowupMaxTotalOnGridFromCSV},
      {"autoPowGenPerMove2 ", &Model::SetPowupGenMaxPerMoveCSV},
      {"powupUniqueTypeMaxOnGrid2 ", static_cast<ModelReader>(&Model::SetPowupUniqueTypeMaxOnGridFromCSV)},
      {"autoPowPatternGenProbMakeEasy ", &Model::powupPatternGenProbMakeEasy},
      {"autoPowPatternGenProbMakeNeutral ", &Model::powupPatternGenProbMakeNeutral},
      {"autoPowPatternGenProbMakeHard ", &Model::powupPatternGenProbMakeHard},
      {"autoPowPatternGenProbLastMovOrTm ", &Model::powupPatternGenProbLastMoveOrTime},
      {"autoPowPatternGenMaxTotalOnGrid2 ", &Model::SetPowupPatternMaxTotalOnGridFromCSV},
      {"autoPowPatternGenPerMove2 ", &Model::SetPowupPatternGenMaxPerMoveCSV},
      {"powupPatternUniqueTypeMaxOnGrid2 ", &Model::SetPowupPatternUniqueTypeMaxOnGridFromCSV},
      {"SOLID BLOCK LAYERS ", &Reader::SolidLayers},
      {"WIRE BLOCK LAYERS ", &Reader::WireLayers},
      {"COLLECT COUNT ", std::monostate()},
      {"COLLECT ITEMS ", std::monostate()},
      {"Partitions", std::monostate()},
      {"TotalConveyors", &Reader::TotalConveyors},
      {"Conveyor", &Reader::Conveyor},
      {"TotalPartitionSets", &Reader::TotalPartitionSets},
      {"PartitionSet", &Reader::PartitionSet},
      {"Portals", &Model::strPortals},
      {"Collectors", &Reader::Collectors},
      {"Hidden Objects", &Model::strHiddenObjects},
      {"Large Obstacles", &Model::strLargeObstacles},
      {"Item Generators", &Model::strItemGenerators},
      {"Special Item Config", &Reader::SpecialItems},
      {"PlusNIndices", &Reader::PlusNIndices},
  };
  const Key* key = std::ranges::find_if(KEYS, [&](const Key& candidate) { return line.starts_with(candidate.text); });
  return key == std::end(KEYS) ? nullptr : key;
}

// The values copied here are the ones a text may leave out and so inherit from the level before,
// among them the size, the limit, the stars and the colour limit. Fields not named here start from
// the defaults in LevelConfig.
Reader::Reader(const LevelConfig& previous, int levelNumber) : m_level(previous.bInPlayer) {
  m_level.levelNumber = levelNumber;
  m_level.specialItemPrefabCount = previous.specialItemPrefabCount;
  m_level.maxCols = previous.maxCols;
  m_level.maxRows = previous.maxRows;
  m_level.limitType = previous.limitType;
  m_level.limit = previous.limit;
  m_level.star1 = previous.star1;
  m_level.star2 = previous.star2;
  m_level.star3 = previous.star3;
  m_level.colorLimit = previous.colorLimit;
  m_level.plusNProbs = previous.plusNProbs;
  m_level.plusNMovesVals = previous.plusNMovesVals;
  m_level.plusNSecsVals = previous.plusNSecsVals;
  // Must follow the copied size, which it uses to size the cell arrays. With a previous size of 0
  // x 0 levelSquares stays empty, and ReadLines then insists on a SIZE line.
  m_level.Initialize();
  m_level.SetMakeEasyProbsAndPLUO(DEFAULT_MAKE_EASY_TARGET_COLOR_PROB, DEFAULT_MAKE_EASY_PROB, 0);
}

LevelConfig Reader::Read(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  for (std::string_view line : LevelText::Split(text, '\n')) {
    // Empty lines are counted before they are dropped, so the number in a message matches the line
    // in the text.
    ++number;
    if (!line.empty()) lines.push_back({number, line});
  }
  try {
    ReadLines(lines);
  } catch (const std::exception& error) {
    // Whatever standard exception a reader throws leaves here as a LevelFormatError with level and
    // line.
    throw LevelFormatError(fmt::format("Level {}, line {}: {}", m_level.levelNumber, m_lineNumber, error.what()));
  }
  // A member is not moved by a plain return, so without std::move the whole model would be copied.
  return std::move(m_level);
}

void Reader::ReadLines(const std::vector<Line>& lines) {
  if (lines.empty()) throw LevelFormatError("the level has no text");
  auto line = lines.begin();
  for (; line != lines.end(); ++line) {
    m_lineNumber = line->number;
    const Key* key = FindKey(line->text);
    // A misspelt key ends the header as well, and its line is then read as the first row of cells.
    // The line number is already set, so the two checks after the loop name this line.
    if (!key) break;
    const std::string rest = ReplaceAll(line->text, key->text, "");
    // The sink's type selects the Apply overload. The trimmed value is a view of rest, which dies
    // at the end of this turn, so a sink has to copy what it keeps.
    std::visit([&](auto sink) { Apply(sink, LevelText::Trim(rest)); }, key->sink);
  }
  if (m_level.levelSquares.empty()) throw LevelFormatError("the header ends here without a SIZE");
  // 0 can only mean that neither this text nor the previous model gave a limit, since the reader
  // of that line accepts nothing below 1.
  if (m_level.colorLimit == 0) throw LevelFormatError("the header ends here without a COLOR LIMIT");

  // Both passes advance the same line iterator, so the piece rows start where the cell rows stop.
  // A board of 7 columns and 9 rows takes 18 lines; lines after those are not read.
  for (const auto readRow : {&Reader::ProcessSquaresFromString, &Reader::ProcessItemsFromString}) {
    for (int row = 0; row < m_level.maxRows; ++row, ++line) {
      if (line == lines.end()) {
        throw LevelFormatError(fmt::format("{0} cell rows and {0} piece rows are needed", m_level.maxRows));
      }
      m_lineNumber = line->number;
      (this->*readRow)(line->text, row);
    }
  }
  for (const LateCheck& check : m_lateChecks) {
    // Puts the number back to the line that gave the value, so that a failing check is reported
    // there.
    m_lineNumber = check.lineNumber;
    check.run();
  }
}

void Reader::Size(Value value) {
  const auto fields = LevelText::SplitNonEmpty(value, '/', 2);
  m_level.maxCols = LevelText::ParseIntIn(fields[0], 1, MAX_SQUARES, "column count");
  m_level.maxRows = LevelText::ParseIntIn(fields[1], 1, MAX_SQUARES, "row count");
  // The cell arrays of the model have room for MAX_SQUARES entries, so bounding each side is not
  // enough: the product must fit too, or IndexOf could lead past their end.
  LevelText::RequireInRange(m_level.maxCols * m_level.maxRows, 1, MAX_SQUARES, "cell count");
  m_level.Initialize();
}

void Reader::Limit(Value value) {
  const auto fields = LevelText::SplitNonEmpty(value, '/', 2);
  // The range 0 to 1 is checked before the cast, so no other number becomes a LIMIT.
  m_level.limitType = static_cast<LIMIT>(LevelText::ParseIntIn(fields[0], 0, 1, "limit kind"));
  m_level.limit = LevelText::ParseIntIn(fields[1], 0, MAX_AMOUNT, "limit");
  m_level.AllocatePlusNProbsArray();
}

void Reader::Stars(Value value) {
  const auto fields = LevelText::SplitNonEmpty(value, '/', 3);
  m_level.star1 = LevelText::ParseInt(fields[0]);
  m_level.star2 = LevelText::ParseInt(fields[1]);
  m_level.star3 = LevelText::ParseInt(fields[2]);
}

// The value is not looked at. Any MODE line adds a goal of 1000 points to the targets read so far.
void Reader::Mode(Value) {
  Log::Warning("Level text: MODE is Deprecated. Resave level by changing any parameter from Level Editor");
  m_level.targets.push_back({.type = TargetType::SCORE, .count = 1000});
}

void Reader::Difficulty(Value value) {
  const auto difficulty = ParseEnum<LevelDifficulty>(value);
  if (!difficulty) throw LevelFormatError(fmt::format("\"{}\" is no difficulty", value));
  m_level.levelDifficulty = *difficulty;
}

// Closes the group of three lines: held values 40 and 60 followed by an offset of 5 are set
// together as 40, 60, 5. The two held lines must come first; one that was left out counts with its
// default.
void Reader::LimitUsedOffset(Value value) {
  m_level.SetMakeEasyProbsAndPLUO(m_heldTargetColorProb, m_heldMakeEasyProb, LevelText::ParseInt(value));
}

void Reader::Collectors(Value value) {
  m_level.strCollectors = value;
  // The list that GetCollectors returns is dropped, as the call is made for its errors only. It
  // has to wait because a SIZE line may still follow.
  m_lateChecks.push_back({m_lineNumber, [this] { m_level.GetCollectors(); }});
}

void Reader::SpecialItems(Value value) {
  m_level.SetSpecialItemConfigCSV(value);
  for (const auto& config : m_level.lstSpecialItemConfigs) {
    if (config->genColsList) CheckColumnsLater(*config->genColsList);
  }
}

void Reader::PlusNIndices(Value value) {
  // A SIZE line wipes these, so before the first one there is nothing to keep.
  if (value.empty() || m_level.levelSquares.empty()) return;
  for (std::string_view triple : LevelText::Split(value, ' ')) {
    const std::vector<int> numbers = LevelText::ParseInts(triple, 3);
    // The cell is checked against the size known at this point, unlike the late checks. On a board
    // of 7 columns, column 3 and row 2 lead to index 3 + 2 * 7 = 17. A value index of -1 stands
    // for no bonus, as in ClearPlusNIndices.
    const CellCoords cell = m_level.RequireCell({numbers[0], numbers[1]});
    m_level.plusNIndices[m_level.IndexOf(cell.col, cell.row)] =
        LevelText::RequireInRange(numbers[2], -1, PLUS_N_VALUE_COUNT - 1, "bonus value index");
  }
}

void Reader::Columns(Value value, std::string& text, std::vector<int>& columns) {
  text = value;
  // Outside the player the text is kept but not parsed. An empty text leaves the list empty, which
  // allows all columns.
  if (!m_level.bInPlayer || value.empty()) return;
  columns = LevelText::ParseInts(value);
  CheckColumnsLater(columns);
}

void Reader::CheckColumnsLater(std::vector<int> columns) {
  // The closure owns its copy of the columns but reads maxCols only when it runs, and so sees the
  // final size.
  auto check = [this, columns = std::move(columns)] {
    for (int column : columns) LevelText::RequireInRange(column, 0, m_level.maxCols - 1, "column");
  };
  m_lateChecks.push_back({m_lineNumber, std::move(check)});
}

void Reader::Announce(Value value, std::vector<std::string>& texts) {
  // A further total adds slots to those already there, and the upper bound shrinks with them:
  // after 600, at most 400 more are accepted. New slots are empty texts until a numbered line
  // fills them.
  texts.resize(texts.size() + LevelText::ParseIntIn(value, 0, MAX_MECHANIC_LINES - std::ssize(texts), "total"));
}

void Reader::NumberedText(Value value, std::vector<std::string>& texts) {
  // find gives npos when there is no blank, and substr would throw for that start. Cut down to the
  // size, it yields an empty text instead.
  const size_t blank = std::min(value.find(' '), value.size());
  const int index = LevelText::ParseInt(value.substr(0, blank));
  // Numbers start at 0, so a total of 2 admits 0 and 1. The total must come before the numbered
  // lines, and a repeated number overwrites the earlier text.
  if (index < 0 || index >= std::ssize(texts)) {
    throw LevelFormatError(fmt::format("number {} is not among the {} announced", index, texts.size()));
  }
  texts[index] = LevelText::Trim(value.substr(blank));
}

// Too many entries are refused, which keeps col inside the row for both callers. Too few are
// allowed: the cells left over stay as Initialize made them.
LevelText::Fields Reader::RowTokens(Value line) const {
  LevelText::Fields tokens = LevelText::SplitNonEmpty(LevelText::Trim(line), ' ');
  if (std::ssize(tokens) > m_level.maxCols) {
    throw LevelFormatError(fmt::format("{} entries in a row of {} columns", tokens.size(), m_level.maxCols));
  }
  return tokens;
}

void Reader::ProcessSquaresFromString(Value line, int row) {
  int col = 0;
  for (std::string_view token : RowTokens(line)) {
    token = LevelText::Trim(token);
    // Both digits are read by index below, so a shorter token has to stop here.
    if (token.size() < 2) throw LevelFormatError(fmt::format("cell \"{}\" needs two digits", token));
    SquareBlocks& cell = m_level.levelSquares[m_level.IndexOf(col++, row)];
    cell.block = static_cast<SquareTypes>(Digit(token[0]));
    cell.obstacle = static_cast<SquareTypes>(Digit(token[1]));
    // The third digit is the layer, counted from 0. Without it a solid or wire block gets its top
    // layer: with 5 solid layers that is 4. The layer counts come from the header, which is
    // complete before the first row is read.
    if (token.size() > 2) {
      cell.nLayer = Digit(token[2]);
    } else if (cell.obstacle == SquareTypes::SOLIDBLOCK) {
      cell.nLayer = m_level.solidBlockLayers - 1;
    } else if (cell.obstacle == SquareTypes::WIREBLOCK) {
      cell.nLayer = m_level.wireBlockLayers - 1;
    }
  }
}

void Reader::ProcessItemsFromString(Value line, int row) {
  int col = 0;
  for (std::string_view token : RowTokens(line)) {
    std::vector<int> numbers = LevelText::ParseInts(token, 2);
    // Fills in 0 for a layer or start colour that is not written, so the indices 2 and 3 exist
    // below.
    numbers.resize(4);
    ItemEditor& piece = m_level.levelItems[m_level.IndexOf(col++, row)];
    constexpr int LAST_KIND = static_cast<int>(ItemsTypes::count) - 1;
    // The text gives the kind first and the colour second, while the initialisers have to follow
    // the order of the struct. The second number is taken unchecked here, because its range
    // depends on the kind.
    piece = {.color = numbers[1],
             .type = static_cast<ItemsTypes>(LevelText::RequireInRange(numbers[0], 0, LAST_KIND, "piece kind")),
             .nLayer = LevelText::RequireInRange(numbers[2], 0, MAX_AMOUNT, "layer"),
             .startAtClr = LevelText::RequireInRange(numbers[3], 0, MAX_COLORS - 1, "start colour")};
    // The second number is an ingredient for INGREDIENT, a template for SPECIAL and a colour for
    // the kinds under default. With 3 templates, SPECIAL accepts 0 to 2. For ANY and EMPTY it is
    // not checked.
    switch (piece.type) {
      case ItemsTypes::ANY:
      case ItemsTypes::EMPTY: break;
      case ItemsTypes::INGREDIENT: LevelText::RequireInRange(piece.color, 0, INGREDIENT_KINDS - 1, "ingredient"); break;
      case ItemsTypes::SPECIAL:
        LevelText::RequireInRange(piece.color, 0, m_level.specialItemPrefabCount - 1, "special template");
        break;
      default: LevelText::RequireInRange(piece.color, 0, MAX_COLORS - 1, "colour");
    }
  }
}

}  // namespace

// The Reader copies from previous and keeps no reference to it, so a caller may assign the result
// to that same model.
LevelConfig ReadLevelText(const LevelConfig& previous, std::string_view text, int levelNumber) {
  return Reader(previous, levelNumber).Read(text);
}

}  // namespace Quindle
