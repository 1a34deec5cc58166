// Keeps its node alive across scene loads.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class DontDestroyObject : public Component {
 public:
  void OnCreate() override { GetNode().KeepAlive(); }
};

}  // namespace Quindle
