// The rule of the meta screens' count badges.
#pragma once

#include "platform/ui/text.h"

namespace Quindle {

// A badge with nothing to count is hidden.
inline void ShowCount(Node& badge, int count) {
  badge.SetActive(count > 0);
  badge.GetInChildren<Text>()->SetText(std::to_string(count));
}

}  // namespace Quindle
