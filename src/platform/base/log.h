// The log, usable from any thread. An error is something that should not have happened: it reaches the hooks even
// while printing is off, and fails tests. What is merely unfortunate (no network, a refused request) is a warning.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace Quindle::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Whether infos and warnings are printed. Errors always are.
void SetEnabled(bool enabled);
// Silences printing altogether, for programs that report through a hook.
void SetQuiet(bool quiet);

// Hears every message for as long as it exists, on the thread that logged it.
class Hook {
 public:
  using Function = std::function<void(Level, std::string_view)>;
  explicit Hook(Function function);
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;
  ~Hook();

 private:
  Function m_function;
};

// Logs the exception that is being handled.
void CurrentException(std::string_view where);

}  // namespace Quindle::Log

namespace Quindle {

// Runs game code on the engine's behalf: an exception ends that call only.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    function();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace Quindle
