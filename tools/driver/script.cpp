/*
 * Runs a script against a game, one line at a time. Each line is split into a name and an
 * argument, the name is looked up among the steps of all topics, and the harness is checked for
 * errors after the step. The first exception ends the run and comes out as a Failure that says
 * where it happened.
 */
#include "driver/script.h"

#include <fmt/core.h>

#include <sstream>

#include "driver/topics.h"
#include "platform/data/numbers.h"

namespace Quindle {
namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // For text of blanks alone the first search finds nothing and min cuts the whole text away. The
  // last search below then gives npos, and npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
  return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string Unquoted(const std::string& text) {
  // Only one pair of quotes goes, and a lone quote stays as it is.
  return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

void RunScript(Harness& game, std::string_view script) {
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines and comments are skipped, so the number in a Failure is the
    // line's place in the script.
    ++number;
    const auto [name, argument] = SplitFirstWord(line);
    if (name.empty() || name.starts_with('#')) continue;
    try {
      const auto step = AllTopics().steps.find(name);
      if (step == AllTopics().steps.end()) throw Failure("there is no such step");
      step->second(game, Unquoted(argument));
      // Errors are checked after each step, so that they are blamed on the line that caused them.
      game.CheckErrors();
    } catch (const std::exception& error) {
      throw Failure(
          fmt::format("seed {}, line {}, `{}`: {}", game.Options().seed, number, Trimmed(line), error.what()));
    }
  }
}

std::pair<std::string, std::string> SplitFirstWord(std::string_view text) {
  text = Trimmed(text);
  // Without a blank, end is the text's size and the argument is empty: "wait 2" gives "wait" and
  // "2", "home" gives "home" and "".
  const std::size_t end = std::min(text.find_first_of(BLANKS), text.size());
  return {std::string(text.substr(0, end)), std::string(Trimmed(text.substr(end)))};
}

double NumberArgument(std::string_view text) {
  if (const auto number = ParseDouble(text)) return *number;
  throw Failure(fmt::format("\"{}\" is not a number", text));
}

int IntegerArgument(std::string_view text) {
  if (const auto number = ParseInt(text)) return *number;
  throw Failure(fmt::format("\"{}\" is not a whole number", text));
}

}  // namespace Quindle
