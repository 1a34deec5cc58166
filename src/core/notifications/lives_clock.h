// What the reminders need to know about lives. The lives manager takes this role.
#pragma once

namespace Quindle {

class ILivesClock {
 public:
  // Until the next life; 0 while none regenerates.
  virtual double LivesTimeLeftInSecs() const = 0;
  virtual double InfiniteTimeLeftInSecs() const = 0;

 protected:
  ~ILivesClock() = default;
};

}  // namespace Quindle
