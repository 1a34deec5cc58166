/*
 * Cuts a level text into fields and turns each field into a checked number. Trim, Split and Unwrap
 * hand out views into the caller's text, so that text must outlive them. ParseInts and ParseCell
 * are built on those and on the parsers. A bad value or a missing field ends in LevelFormatError,
 * raised by the two Require helpers or by RequireInRange.
 */
#include "board/model/level_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/data/numbers.h"

namespace Quindle::LevelText {
namespace {

template <class Value>
Value Require(std::optional<Value> value, std::string_view text, std::string_view what) {
  if (!value) throw LevelFormatError(fmt::format("\"{}\" is not {}", Trim(text), what));
  return *value;
}

Fields RequireCount(Fields fields, size_t atLeast, std::string_view text, char separator) {
  if (fields.size() < atLeast) {
    throw LevelFormatError(fmt::format("\"{}\" needs {} fields separated by '{}'", Trim(text), atLeast, separator));
  }
  return fields;
}

}  // namespace

// Text of white space alone gives an empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

Fields Split(std::string_view text, char separator, size_t atLeast) {
  Fields fields;
  // The `<=` lets a trailing separator yield a last empty field: "a," gives "a" and "". Empty text
  // likewise gives one empty field.
  for (size_t start = 0; start <= text.size();) {
    // Without a further separator, find returns npos, which min turns into the text's end; start
    // then passes the size and the loop stops.
    const size_t end = std::min(text.find(separator, start), text.size());
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return RequireCount(std::move(fields), atLeast, text, separator);
}

Fields SplitNonEmpty(std::string_view text, char separator, size_t atLeast) {
  Fields fields = Split(text, separator);
  // The count is checked after this removal, so empty fields do not help to reach atLeast. A field
  // of blanks is not empty and stays.
  std::erase_if(fields, [](std::string_view field) { return field.empty(); });
  return RequireCount(std::move(fields), atLeast, text, separator);
}

std::string_view Unwrap(std::string_view token) {
  token = Trim(token);
  if (token.size() < 2) throw LevelFormatError(fmt::format("\"{}\" is not a bracketed entry", token));
  return token.substr(1, token.size() - 2);
}

// The qualified name reaches the parser in Quindle; unqualified, the call would find this function
// itself.
int ParseInt(std::string_view text) { return Require(Quindle::ParseInt(text), text, "an integer"); }

int ParseIntIn(std::string_view text, int lowest, int highest, std::string_view what) {
  return RequireInRange(ParseInt(text), lowest, highest, what);
}

float ParseFloat(std::string_view text) { return Require(Quindle::ParseFloat(text), text, "a number"); }

bool ParseBool(std::string_view text) { return Require(Quindle::ParseBool(text), text, "True or False"); }

std::vector<int> ParseInts(std::string_view text, size_t atLeast) {
  std::vector<int> values;
  for (std::string_view field : Split(text, ',', atLeast)) values.push_back(ParseInt(field));
  return values;
}

CellCoords ParseCell(std::string_view token) {
  const std::vector<int> numbers = ParseInts(Unwrap(token), 2);
  return {numbers[0], numbers[1]};
}

// Both bounds are allowed. With highest below lowest, as TemplateAt passes for an empty list,
// every value throws.
int RequireInRange(int value, int lowest, int highest, std::string_view what) {
  if (value < lowest || value > highest) {
    throw LevelFormatError(fmt::format("{} {} is outside {} to {}", what, value, lowest, highest));
  }
  return value;
}

}  // namespace Quindle::LevelText
