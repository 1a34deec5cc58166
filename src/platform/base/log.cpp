/*
 * Sends each message to stderr and to the hooks, under one mutex for the whole process. The two
 * switches affect printing only, so hooks hear messages that are not printed. A hook is registered
 * by the address of its function, which is why Hook cannot be copied.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace Quindle::Log {
namespace {

struct State {
  // Recursive, because hooks run while it is held and may log again on the same thread.
  std::recursive_mutex mutex;
  std::vector<const Hook::Function*> hooks;
  spdlog::logger printer{"quindle", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  bool enabled = true;
  bool quiet = false;

  State() { printer.set_pattern("%T.%e %l: %v"); }
};

State& TheState() {
  static State state;
  return state;
}

spdlog::level::level_enum PrintLevel(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
  }
}

}  // namespace

void Write(Level level, std::string_view message) {
  State& state = TheState();
  std::scoped_lock lock(state.mutex);
  if (!state.quiet && (state.enabled || level >= Level::Error)) state.printer.log(PrintLevel(level), message);
  // Iterates over a copy, as a hook may register another one meanwhile.
  for (const auto* hook : std::vector(state.hooks)) (*hook)(level, message);
}

void SetEnabled(bool enabled) {
  std::scoped_lock lock(TheState().mutex);
  TheState().enabled = enabled;
}

void SetQuiet(bool quiet) {
  std::scoped_lock lock(TheState().mutex);
  TheState().quiet = quiet;
}

Hook::Hook(Function function) : m_function(std::move(function)) {
  std::scoped_lock lock(TheState().mutex);
  TheState().hooks.push_back(&m_function);
}

Hook::~Hook() {
  // Waits for a Write on another thread to finish, so the function is not destroyed in mid-call.
  std::scoped_lock lock(TheState().mutex);
  std::erase(TheState().hooks, &m_function);
}

void CurrentException(std::string_view where) {
  try {
    // Rethrows to recover the type; outside a catch block this would terminate the program.
    throw;
  } catch (const std::exception& error) {
    Write(Level::Exception, fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    Write(Level::Exception, fmt::format("{}: unknown exception", where));
  }
}

}  // namespace Quindle::Log
