// The small grammar that every line of a level text shares: splitting, trimming and strict numbers.
// Every function that reads a value throws LevelFormatError when the text is not one.
#pragma once

#include <compare>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Quindle {

struct LevelFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CellCoords {
  int col = 0;
  int row = 0;
  friend auto operator<=>(const CellCoords&, const CellCoords&) = default;
};

namespace LevelText {

// The views point into the text that was split.
using Fields = std::vector<std::string_view>;

std::string_view Trim(std::string_view text);
// Keeps empty fields; fails with fewer than `atLeast` of them.
Fields Split(std::string_view text, char separator, size_t atLeast = 0);
Fields SplitNonEmpty(std::string_view text, char separator, size_t atLeast = 0);
// The trimmed text without its first and last character: "[1,2]" gives "1,2".
std::string_view Unwrap(std::string_view token);

int ParseInt(std::string_view text);
int ParseIntIn(std::string_view text, int lowest, int highest, std::string_view what);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);
std::vector<int> ParseInts(std::string_view text, size_t atLeast = 0);
// "[c,r]" or "(c,r)".
CellCoords ParseCell(std::string_view token);

int RequireInRange(int value, int lowest, int highest, std::string_view what);

}  // namespace LevelText

// The template that a level text names by its number.
template <class Template>
const Template& TemplateAt(const std::vector<Template>& templates, int index) {
  return templates[LevelText::RequireInRange(index, 0, static_cast<int>(templates.size()) - 1, "template")];
}
}  // namespace Quindle
