/*
 * Drives the label from one coroutine that writes the time left, waits a second and repeats. Each
 * SetTime stores its target and hands Begin a fresh routine; when that runs out, Finish empties
 * the label and leaves TimeUpCall to run a moment later.
 */
#include "core/timers/count_down_timer.h"

#include "core/util/utility.h"
#include "platform/data/format.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

namespace {

constexpr float TIME_UP_DELAY = 0.2f;
constexpr float FORMATTED_TIME_UP_DELAY = 0.1f;

}  // namespace

void CountDownTimer::SetTime(DateTime timerEndTime, Formatter formatTimerCb) {
  m_formatTimerCb = std::move(formatTimerCb);
  m_endTime = timerEndTime;
  Begin(WallClock::Now() < timerEndTime, CountToDate());
}

void CountDownTimer::SetTime(std::int64_t secs) {
  m_timeInSeconds = secs;
  Begin(secs > 0, CountSeconds("{0}", TIME_UP_DELAY));
}

void CountDownTimer::SetTime(std::int64_t secs, std::string formatedText) {
  m_timeInSeconds = secs;
  Begin(secs > 0, CountSeconds(std::move(formatedText), FORMATTED_TIME_UP_DELAY));
}

void CountDownTimer::TimeUpCall() {
  // Emptied before the call, so the callback runs once and may set a successor.
  if (const auto callback = std::exchange(m_timeUpCallback, nullptr)) callback();
}

void CountDownTimer::Begin(bool timeLeft, Routine countdown) {
  StopAllRoutines();
  if (!timeLeft) {
    Write("");
    return;
  }
  m_isActive = true;
  StartRoutine(std::move(countdown));
}

Routine CountDownTimer::CountToDate() {
  while (WallClock::Now() < m_endTime) {
    const auto left = static_cast<std::int64_t>((m_endTime - WallClock::Now()).TotalSeconds());
    const std::string time = Utility::FormatTime(left, true);
    Write(m_formatTimerCb ? m_formatTimerCb(time) : time);
    co_await Seconds{1};
  }
  Finish(TIME_UP_DELAY);
}

Routine CountDownTimer::CountSeconds(std::string formatedText, float timeUpDelay) {
  // The count lives in a member so that OnPause can take off the seconds spent away: 90 less 30
  // away gives 60, and a count pushed to zero or below ends the loop.
  for (; m_timeInSeconds > 0; --m_timeInSeconds) {
    Write(Format(formatedText, Utility::FormatTime(m_timeInSeconds, true)));
    co_await Seconds{1};
  }
  Finish(timeUpDelay);
}

void CountDownTimer::Finish(float timeUpDelay) {
  m_isActive = false;
  Write("");
  CallLater(timeUpDelay, [this] { TimeUpCall(); });
}

}  // namespace Quindle
