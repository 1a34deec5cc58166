/*
 * Writes the age once a second from a coroutine that SetTime replaces.
 */
#include "core/timers/count_up_timer.h"

#include "core/util/utility.h"
#include "platform/data/format.h"

namespace Quindle {

void CountUpTimer::SetTime(std::int64_t secs, std::string formatedText) {
  StopAllRoutines();
  m_timeInSeconds = secs;
  StartRoutine(CountUp(std::move(formatedText)));
}

Routine CountUpTimer::CountUp(std::string formatedText) {
  constexpr int HOUR = 3600;
  // Written at least once: 3598 shows 3598 and 3599 and stops, while 5000 is shown once and stays.
  do {
    Write(Format(formatedText, Utility::FormatTime(m_timeInSeconds, false)));
    co_await Seconds{1};
  } while (++m_timeInSeconds < HOUR);
}

}  // namespace Quindle
