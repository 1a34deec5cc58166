/*
 * Sends logged errors and low memory warnings to analytics. A log hook, held from `OnEnable` to
 * `OnDisable`, passes errors and exceptions to the main thread, where `ReportError` splits and
 * sends them.
 */
#include "core/account/device_reports.h"

#include "core/analytics/custom_analytics_event.h"
#include "platform/base/main_thread.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"

namespace Quindle {
namespace {

// Analytics takes no longer text.
constexpr std::size_t TRACE_PIECE_LENGTH = 99;

// Whatever follows a message's first line is its trace.
void ReportError(Log::Level level, std::string_view message) {
  const std::string_view condition = message.substr(0, message.find('\n'));
  // A message of one line, say of 3 bytes, would give a start of 4, past its end, where `substr`
  // throws; the minimum makes the trace empty instead. Decoding first lets the cuts below fall
  // between characters and not inside one.
  const std::u32string trace = DecodeUtf8(message.substr(std::min(message.size(), condition.size() + 1)));
  AnalyticsParameters parameters{{"condition", std::string(condition)},
                                 {"stack_trace1", EncodeUtf8(trace.substr(0, TRACE_PIECE_LENGTH))}};
  if (trace.size() > TRACE_PIECE_LENGTH) {
    // Of a trace of 250 characters the first 198 are sent, in two pieces, and the last 52 are
    // dropped.
    parameters.emplace_back("stack_trace2", EncodeUtf8(trace.substr(TRACE_PIECE_LENGTH, TRACE_PIECE_LENGTH)));
  }
  parameters.emplace_back("log_type", level == Log::Level::Error ? "Error" : "Exception");
  CustomAnalyticsEvent::LogEvent("threaded_message", parameters, true, true);
}

}  // namespace

void DeviceReports::OnEnable() {
  m_hook.emplace([mainThread = MainThread::GetHandle()](Log::Level level, std::string_view message) {
    if (level != Log::Level::Error && level != Log::Level::Exception) return;
    // The text is copied because the view may be gone by the time the main thread runs this.
    mainThread.Post([level, text = std::string(message)] { ReportError(level, text); });
  });
}

void DeviceReports::OnLowMemory() {
  // Further warnings are ignored until the game resumes from a pause, which lowers the flag again.
  if (std::exchange(m_lowMemoryWarning, true)) return;
  const AnalyticsParameters parameters{{"device_memory", Device::Instance().MemoryMegabytes()}};
  CustomAnalyticsEvent::LogEvent("low_memory_warning", parameters, false);
}

void DeviceReports::OnPause(bool paused) {
  if (!paused) m_lowMemoryWarning = false;
}

}  // namespace Quindle
