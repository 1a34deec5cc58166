// Positional formats for patterns that come from content, such as translated texts:
//
//   {0}  the argument     {0:00}  at least two digits     {0:0.0}  one decimal     {0:0.##}  up to two decimals
//   {0:n2}  groups of thousands and two decimals          {0:f1}, {0:d3}           {{ and }}  braces
//
// Halves round away from zero and a bool is "True" or "False". A placeholder without an argument stays as it is
// written. Numbers take the marks of the player's language between groups and before decimals.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/data/enum_names.h"

namespace Quindle {

// How a language writes numbers: the mark between groups of three digits, and the one before the decimals.
struct NumberMarks {
  std::string group = ",";
  std::string decimal = ".";
};

// For every format from now on, on any thread. Until it is called, the marks are English's.
void SetNumberMarks(NumberMarks marks);

class FormatArgument {
 public:
  FormatArgument(std::string_view text) : m_text(text) {}
  FormatArgument(const std::string& text) : m_text(text) {}
  FormatArgument(const char* text) : m_text(text) {}
  FormatArgument(char letter) : m_text(1, letter) {}
  FormatArgument(bool value) : m_text(value ? "True" : "False") {}
  FormatArgument(std::integral auto value) : m_text(std::to_string(value)), m_isNumber(true) {}
  FormatArgument(float value);
  FormatArgument(double value);
  FormatArgument(NamedEnum auto value) : m_text(EnumName(value)) {}

  // `style` is what follows the colon; texts ignore it.
  std::string Write(std::string_view style) const;

 private:
  std::string m_text;
  bool m_isNumber = false;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

}  // namespace Quindle
