/*
 * Fills numbered placeholders in a pattern and writes numbers by a style. FormatList finds each
 * placeholder and hands its style to FormatArgument::Write, which parses it with ParseStyle and
 * lets WriteNumber round, pad and group. Arguments are already text by then, so rounding works on
 * decimal digits and not on binary values. The number marks are the one piece of shared state,
 * swapped as a whole through an atomic pointer.
 */
#include "platform/data/format.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

#include "platform/data/numbers.h"

namespace Quindle {
namespace {

// A formatting thread keeps the pair it loaded alive, so a concurrent SetNumberMarks cannot mix
// old and new marks within one number.
std::atomic<std::shared_ptr<const NumberMarks>> numberMarks{std::make_shared<const NumberMarks>()};

struct NumberStyle {
  std::size_t wholeDigits = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool grouped = false;
};

// Reads a picture of digits or a letter with a count. "#,##0.0#" gives one whole digit, one to two
// decimals and groups; "n" without a count means two decimals and "d" one digit. None means that
// the argument's text is written unchanged.
std::optional<NumberStyle> ParseStyle(std::string_view style) {
  if (style.empty()) return std::nullopt;
  if (style.find_first_not_of("0#.,") == std::string_view::npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(style.size(), whole.size() + 1));
    const auto zeros = [](std::string_view text) { return static_cast<std::size_t>(std::ranges::count(text, '0')); };
    return NumberStyle{std::max<std::size_t>(1, zeros(whole)), zeros(decimals), decimals.size(),
                       whole.find(',') != std::string_view::npos};
  }
  const std::size_t count = std::min(ParseUInt32(style.substr(1)).value_or(2), 20u);
  switch (style.front()) {
    case 'n':
    case 'N': return NumberStyle{1, count, count, true};
    case 'f':
    case 'F': return NumberStyle{1, count, count, false};
    case 'd':
    case 'D': return NumberStyle{style.size() > 1 ? count : 1, 0, 0, false};
    default: return std::nullopt;
  }
}

// The shortest exact digits, without an exponent.
template <class Real>
std::string PlainDigits(Real value) {
  // The longest double in this notation takes fewer than 330 characters.
  char buffer[400];
  return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

// Adds one to the last digit and carries leftwards: "199" becomes "200", and "99" grows to "100".
void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    *digit = *digit == '9' ? '0' : static_cast<char>(*digit + 1);
    if (*digit != '0') return;
  }
  digits.insert(0, "1");
}

// Rounds in decimal, as a reader of the digits would: 1.005 to two places is 1.01.
std::string WriteNumber(std::string_view number, const NumberStyle& style) {
  const bool negative = number.starts_with('-');
  number.remove_prefix(negative ? 1 : 0);
  std::string whole(number.substr(0, number.find('.')));
  std::string decimals(number.substr(std::min(number.size(), whole.size() + 1)));
  // Keeps one digit more than is shown, to decide the rounding. For 1.005 to two places, "005"
  // gives the digits "100" and the deciding 5, which makes them "101".
  decimals.resize(style.maxDecimals + 1, '0');
  std::string digits = whole + decimals.substr(0, style.maxDecimals);
  if (decimals.back() >= '5') AddOne(digits);

  // Split from the right, because a carry may have lengthened the whole part: 9.995 to two places
  // turns "999" into "1000", so "10" and "00".
  whole = digits.substr(0, digits.size() - style.maxDecimals);
  decimals = digits.substr(whole.size());
  while (decimals.size() > style.minDecimals && decimals.back() == '0') decimals.pop_back();
  if (whole.size() < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
  const std::shared_ptr<const NumberMarks> marks = numberMarks.load();
  // Works from the right, where `end` counts the digits still to the left: "1234567" becomes
  // "1234,567", then "1,234,567".
  for (std::size_t end = whole.size(); style.grouped && end > 3; end -= 3) whole.insert(end - 3, marks->group);
  // A negative number that rounds to zero loses its sign: -0.004 to two places is 0.00.
  const bool showSign = negative && digits.find_first_not_of('0') != std::string::npos;
  return (showSign ? "-" : "") + whole + (decimals.empty() ? "" : marks->decimal + decimals);
}

}  // namespace

void SetNumberMarks(NumberMarks marks) { numberMarks.store(std::make_shared<const NumberMarks>(std::move(marks))); }

// Infinity and NaN do not count as numbers, so Write returns their text whatever the style.
FormatArgument::FormatArgument(float value) : m_text(PlainDigits(value)), m_isNumber(std::isfinite(value)) {}
FormatArgument::FormatArgument(double value) : m_text(PlainDigits(value)), m_isNumber(std::isfinite(value)) {}

std::string FormatArgument::Write(std::string_view style) const {
  const std::optional<NumberStyle> parsed = m_isNumber ? ParseStyle(style) : std::nullopt;
  return parsed ? WriteNumber(m_text, *parsed) : m_text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string out;
  while (!pattern.empty()) {
    if (const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        close != std::string_view::npos) {
      const std::string_view inside = pattern.substr(1, close - 1);
      const std::string_view position = inside.substr(0, inside.find(':'));
      // Anything else, such as an index out of range, falls through and is copied as plain text.
      // Inserted text is not scanned again, so braces inside an argument stay as they are.
      if (const auto index = ParseUInt32(position); index && *index < arguments.size()) {
        out += arguments[*index].Write(inside.substr(std::min(inside.size(), position.size() + 1)));
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    out += pattern.front();
    // For "{{0}}" the position reads as "{0", which is no number, so the doubled brace shrinks to
    // one here and the output is "{0}".
    pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
  }
  return out;
}

}  // namespace Quindle
