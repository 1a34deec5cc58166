#include "core/timers/time_label.h"

#include "platform/time/wall_clock.h"
#include "platform/ui/text.h"

namespace Quindle {

void TimeLabel::OnPause(bool paused) {
  // In UTC, so that a change of zone while away moves nothing.
  const DateTime now = WallClock::UtcNow();
  if (paused) {
    m_dt = now;
  } else if (const auto pausedAt = std::exchange(m_dt, std::nullopt)) {
    m_timeInSeconds += m_direction * static_cast<std::int64_t>((now - *pausedAt).TotalSeconds());
  }
}

void TimeLabel::Write(const std::string& text) {
  if (!timerTxt) timerTxt = GetNode().Get<Text>();
  timerTxt->SetText(text);
}

}  // namespace Quindle
