// Scripts: one step a line, its name and then its argument. Blank lines and lines that begin with # are skipped.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Quindle {

class Harness;

// A Failure names the seed, the line and the step.
void RunScript(Harness& game, std::string_view script);

// For steps and commands, to read their arguments. The parsers throw a Failure.
std::pair<std::string, std::string> SplitFirstWord(std::string_view text);
double NumberArgument(std::string_view text);
int IntegerArgument(std::string_view text);

}  // namespace Quindle
