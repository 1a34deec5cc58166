/*
 * Looks for lines of a level text that begin with a key and turns the rest into text, a difficulty
 * or a list of boosters. The last two read through `Value`, so a later line with the same key
 * overrides an earlier one.
 */
#include "core/vocabulary/level_text_keys.h"

#include "core/util/name_aliases.h"
#include "platform/data/strings.h"

namespace Quindle::LevelTextKeys {

std::optional<std::string> Value(std::string_view levelText, std::string_view key) {
  std::optional<std::string> value;
  for (const std::string& line : SplitNonEmpty(levelText, "\n")) {
    // This removes the key wherever it occurs in the line, whereas `FirstValue` cuts off only the
    // leading one.
    if (line.starts_with(key)) value = Trim(ReplaceAll(line, key, ""));
  }
  return value;
}

std::optional<std::string> FirstValue(std::string_view levelText, std::string_view key) {
  for (const std::string& line : SplitNonEmpty(levelText, "\n")) {
    if (line.starts_with(key)) return Trim(std::string_view(line).substr(key.size()));
  }
  return std::nullopt;
}

LevelDifficulty Difficulty(std::string_view levelText) {
  return ParseEnum<LevelDifficulty>(Value(levelText, DIFFICULTY).value_or("")).value_or(LevelDifficulty::EASY);
}

std::vector<BoostType> AvailableBoosts(std::string_view levelText) {
  std::vector<BoostType> boosts;
  for (const std::string& name : SplitNonEmpty(Value(levelText, AVAILABLE_BOOSTS).value_or(""), ",")) {
    // Unknown names become None and are dropped with it.
    const BoostType type = Util::FindBoostType(name).value_or(BoostType::None);
    if (type != BoostType::None) boosts.push_back(type);
  }
  return boosts;
}

}  // namespace Quindle::LevelTextKeys
