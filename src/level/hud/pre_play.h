// The banner that names the level and its goals before the board comes in.
#pragma once

#include "platform/scene/component.h"

namespace Quindle {

class Text;

class PrePlay : public Component {
 public:
  void OnStart() override { InitTargets(); }
  void InitTargets();

  Ref<Node> targetsRoot;
  Ref<Text> title;
};

}  // namespace Quindle
