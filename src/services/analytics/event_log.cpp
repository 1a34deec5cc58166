#include "services/analytics/event_log.h"

#include "platform/data/files.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

EventLog::EventLog(std::string file, std::size_t capacityBytes)
    : m_file(std::move(file)), m_capacityBytes(capacityBytes), m_bytes(Files::Size(m_file)) {}

// A failure is not logged: logged errors are themselves sent here.
void EventLog::Append(Json entry) {
  const std::string line = entry.Set("time", WallClock::UtcNow().ToString() + "Z").Dump() + "\n";
  if (m_bytes + line.size() > m_capacityBytes) {
    if (!Files::Rename(m_file, m_file + ".1")) Files::Remove(m_file);
    m_bytes = 0;
  }
  if (Files::Append(m_file, line)) m_bytes += line.size();
}

}  // namespace Quindle
