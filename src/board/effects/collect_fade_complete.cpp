/*
 * Subscribes to its own node's Animator on creation; exits from other states are ignored, and the
 * closing AddCoins call adds zero coins.
 */
#include "board/effects/collect_fade_complete.h"

#include "core/player/local_data_manager.h"
#include "platform/animation/animator.h"

namespace Quindle {

void CollectFadeComplete::OnCreate() {
  GetNode().Get<Animator>()->stateExited.Add(*this, &CollectFadeComplete::OnStateExit);
}

void CollectFadeComplete::OnStateExit(const std::string& state) {
  if (state != m_state) return;
  LocalDataManager::Instance().UserData().AddCoins(0, false, true);
  GetNode().Destroy();
}

}  // namespace Quindle
