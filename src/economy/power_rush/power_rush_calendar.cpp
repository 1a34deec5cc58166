/*
 * Walks the calendar in its listed order and turns the first event whose weekday span covers the
 * given moment into a new record at tier 0.
 */
#include "economy/power_rush/power_rush_calendar.h"

#include "core/util/time_stamps.h"
#include "platform/time/weekdays.h"

namespace Quindle {

std::optional<PowerupRushUserData> ChoosePowerRushEvent(const std::vector<PowerRushSingleEvent>& calendar,
                                                        DateTime utc) {
  // An event ends at 23:59:59, so a day's last second belongs to the next day's event.
  const DateTime today = utc.AddSeconds(1).Date();
  for (const PowerRushSingleEvent& event : calendar) {
    const auto first = ParseWeekday(event.StartDay);
    const auto last = ParseWeekday(event.EndDay);
    if (!first || !last) break;
    if (const auto days = WeeklySpanOn(today, *first, *last)) {
      // The unique id joins the event's id and the number of its first weekday, so one id listed
      // under two start days stays distinguishable.
      return PowerupRushUserData{.EndTime = Util::FileTimeText(days->end.AddSeconds(-1)),
                                 .EventId = event.Id,
                                 .EventUniqueId = event.Id + std::to_string(static_cast<int>(*first))};
    }
  }
  return std::nullopt;
}

}  // namespace Quindle
