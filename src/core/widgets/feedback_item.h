// A passing message that removes itself at the end of its clip.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class FeedbackItem : public Component {
 public:
  void AnimComplete() { GetNode().Destroy(); }
};

}  // namespace Quindle
