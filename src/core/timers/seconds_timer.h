// The launch's shared tick, for whatever needs only a coarse clock. It counts game time, so it stands still while the
// game is paused.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class SecondsTimer : public Singleton<SecondsTimer> {
 public:
  // Makes the kept-alive timer, unless it exists.
  static SecondsTimer& Init();

  Event<> SecondUpdate;

  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Tick();
};

}  // namespace Quindle
