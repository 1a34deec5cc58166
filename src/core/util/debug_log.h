// Lines for the debug log that a caller may leave empty: an empty text writes nothing.
#pragma once

#include <string_view>

#include "platform/base/log.h"

namespace Quindle::Util {

inline void Editor_Log(std::string_view text) {
  if (!text.empty()) Log::Write(Log::Level::Info, text);
}
inline void Editor_LogWarning(std::string_view text) {
  if (!text.empty()) Log::Write(Log::Level::Warning, text);
}
inline void Editor_LogError(std::string_view text) {
  if (!text.empty()) Log::Write(Log::Level::Error, text);
}

}  // namespace Quindle::Util
