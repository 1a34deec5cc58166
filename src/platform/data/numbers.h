// Numbers as text, with a point whatever the locale. The parsers take the whole text, allowing blanks around it and a
// leading sign, and give none for anything else, for overflow and for infinities.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint32_t> ParseUInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// The shortest text that reads back as the same number: "0.1", "3", "-2.5".
std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace Quindle
