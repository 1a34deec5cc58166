// A speech bubble that lists a reward until the next tap anywhere. It starts hidden.
#pragma once

#include "core/vocabulary/generic_reward_data.h"
#include "platform/kit/place.h"
#include "platform/scene/node.h"

namespace Quindle {

class RewardTooltipPanel : public Component {
 public:
  void Show(const GenericRewardData& reward);
  void Close() { GetNode().SetActive(false); }

  void OnUpdate() override;

 private:
  friend RewardTooltipPanel& AddRewardTooltip(Node& parent, Vec2 at);

  Ref<Node> m_row;
  // The release that opened it must not close it.
  bool m_isJustShown = false;
};

// Its tail points down at `at`.
RewardTooltipPanel& AddRewardTooltip(Node& parent, Vec2 at);

}  // namespace Quindle
