// Destroys its node some game seconds after it starts.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class AutoDestroy : public Component {
 public:
  explicit AutoDestroy(float seconds = 1) : inSecs(seconds) {}

  void OnStart() override { StartRoutine(Expire()); }

  float inSecs;

 private:
  Routine Expire() {
    if (inSecs > 0) co_await Seconds{inSecs};
    GetNode().Destroy();
  }
};

}  // namespace Quindle
