// A label that shows an age, counting up through its first hour.
#pragma once

#include "core/timers/time_label.h"

namespace Quindle {

class CountUpTimer : public TimeLabel {
 public:
  CountUpTimer() : TimeLabel(+1) {}

  // Shows `formatedText` with the time as its {0}.
  void SetTime(std::int64_t secs, std::string formatedText = "{0}");

 private:
  Routine CountUp(std::string formatedText);
};

}  // namespace Quindle
