// A label that counts down to zero, then empties itself and runs its time-up callback once. A time that is already
// over only empties it.
#pragma once

#include <functional>

#include "core/timers/time_label.h"

namespace Quindle {

class CountDownTimer : public TimeLabel {
 public:
  using Formatter = std::function<std::string(const std::string&)>;

  CountDownTimer() : TimeLabel(-1) {}

  // To a time on the device's local clock.
  void SetTime(DateTime timerEndTime, Formatter formatTimerCb = {});
  void SetTime(std::int64_t secs);
  // Shows `formatedText` with the time as its {0}.
  void SetTime(std::int64_t secs, std::string formatedText);

  // Replaces the time-up callback.
  void AddListner(std::function<void()> callback) { m_timeUpCallback = std::move(callback); }
  void TimeUpCall();

  bool IsActive() const { return m_isActive; }
  void SetIsActive(bool active) { m_isActive = active; }

 private:
  void Begin(bool timeLeft, Routine countdown);
  Routine CountToDate();
  Routine CountSeconds(std::string formatedText, float timeUpDelay);
  void Finish(float timeUpDelay);

  DateTime m_endTime;
  Formatter m_formatTimerCb;
  std::function<void()> m_timeUpCallback;
  bool m_isActive = false;
};

}  // namespace Quindle
