// Ends a coin-collect animation: when the node's animator leaves the given state, the coin balance is synced and shown
// afresh, and the node is destroyed. Add it after the Animator.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quindle {

class CollectFadeComplete : public Component {
 public:
  explicit CollectFadeComplete(std::string state) : m_state(std::move(state)) {}

  void OnCreate() override;

 private:
  void OnStateExit(const std::string& state);

  std::string m_state;
};

}  // namespace Quindle
