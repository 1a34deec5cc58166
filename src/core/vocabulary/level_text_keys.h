// Single keys of a level text, for screens that need one fact about a level and no board.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/level_difficulty.h"

namespace Quindle {

namespace LevelTextKeys {

constexpr std::string_view DIFFICULTY = "DIFFICULTY ";
constexpr std::string_view TARGETS = "TARGETS ";
constexpr std::string_view AVAILABLE_BOOSTS = "Available Boosts ";

// The trimmed rest of the last line that begins with `key`; none when no line does.
std::optional<std::string> Value(std::string_view levelText, std::string_view key);
// The same of the first such line, for readers that stop at it.
std::optional<std::string> FirstValue(std::string_view levelText, std::string_view key);

// EASY when the text names no difficulty, or an unknown one.
LevelDifficulty Difficulty(std::string_view levelText);

// In the text's order, without None and without names that mean no booster.
std::vector<BoostType> AvailableBoosts(std::string_view levelText);

}  // namespace LevelTextKeys

}  // namespace Quindle
