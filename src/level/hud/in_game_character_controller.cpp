/*
 * Drives the pet's animator from a small state machine with one idle state and several reactions.
 * SetState starts a reaction only from Idle, and OnUpdate returns to Idle once the animator is
 * back in "default". ForceState is the way to interrupt a reaction.
 */
#include "level/hud/in_game_character_controller.h"

#include "platform/animation/animator.h"
#include "platform/base/random.h"

namespace Quindle {

void InGameCharacterController::OnCreate() {
  TakeOverInstance();
  animator = GetNode().Get<Animator>();
  ForceState(CharacterStates::Idle);
}

void InGameCharacterController::OnUpdate() {
  if (m_myState != CharacterStates::Idle && animator->IsIn("default")) SetState(CharacterStates::Idle);
}

void InGameCharacterController::SetState(CharacterStates state) {
  using enum CharacterStates;
  // A request for Idle always passes, which is how a reaction ends.
  if (state != Idle && m_myState != Idle) return;
  animator->SetInteger("idle", -1);
  switch (state) {
    case Idle: animator->SetInteger("idle", Random::Visual().Range(0, 2)); break;
    case ComboReaction: animator->SetTrigger("combo"); break;
    case BonusReaction: animator->SetBool("bonus", true); break;
    case ItemCollectionReaction: animator->SetTrigger("item_collect"); break;
    case LessMoveTimeReaction: animator->SetBool("less_move", true); break;
    case WinReaction: animator->SetBool("win", true); break;
    case LoseReaction: animator->SetBool("lose", true); break;
  }
  m_myState = state;
}

void InGameCharacterController::SwitchOffAllFlag() {
  for (const char* flag : {"bonus", "less_move", "lose"}) animator->SetBool(flag, false);
}

void InGameCharacterController::ForceState(CharacterStates state) {
  SwitchOffAllFlag();
  // Going through Idle first opens the guard in SetState; without it a reaction under way would
  // swallow the new one.
  SetState(CharacterStates::Idle);
  SetState(state);
}

}  // namespace Quindle
