/*
 * Sorts each logged error into expected or unexpected by whether its text contains a registered
 * fragment, with one mutex over the fragments and both results because errors may come from any
 * thread.
 */
#include "driver/error_watch.h"

#include <algorithm>
#include <utility>

namespace Quindle {

ErrorWatch::ErrorWatch() : m_hook([this](Log::Level level, std::string_view message) { Hear(level, message); }) {}

void ErrorWatch::Expect(std::string fragment) {
  std::scoped_lock lock(m_mutex);
  m_fragments.push_back(std::move(fragment));
}

std::vector<std::string> ErrorWatch::Expected() const {
  std::scoped_lock lock(m_mutex);
  return m_expected;
}

std::string ErrorWatch::TakeUnexpected() {
  std::scoped_lock lock(m_mutex);
  return std::exchange(m_unexpected, {});
}

void ErrorWatch::Hear(Log::Level level, std::string_view message) {
  if (level < Log::Level::Error) return;
  std::scoped_lock lock(m_mutex);
  // A fragment counts only for messages heard after `Expect` added it; earlier ones stay
  // unexpected.
  if (std::ranges::any_of(m_fragments, [&](const auto& fragment) { return message.find(fragment) != message.npos; })) {
    m_expected.emplace_back(message);
  } else {
    m_unexpected += fmt::format("{}logged error: {}", m_unexpected.empty() ? "" : "\n", message);
  }
}

}  // namespace Quindle
