// Collects the errors that are logged while it lives, from any thread, and tells the expected from the rest.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace Quindle {

class ErrorWatch {
 public:
  ErrorWatch();

  void Expect(std::string fragment);
  std::vector<std::string> Expected() const;
  // The unexpected errors since the last call, one a line; empty when there were none.
  std::string TakeUnexpected();

 private:
  void Hear(Log::Level level, std::string_view message);

  mutable std::mutex m_mutex;
  std::vector<std::string> m_fragments;
  std::vector<std::string> m_expected;
  std::string m_unexpected;
  Log::Hook m_hook;
};

}  // namespace Quindle
