// The pet in the HUD's corner, which reacts to the level. A reaction lasts until its animator is back in "default".
#pragma once

#include "platform/scene/singleton.h"

namespace Quindle {

class Animator;

enum class CharacterStates {
  Idle,
  ComboReaction,
  BonusReaction,
  ItemCollectionReaction,
  LessMoveTimeReaction,
  WinReaction,
  LoseReaction,
};

class InGameCharacterController : public Singleton<InGameCharacterController> {
 public:
  // A reaction is ignored while another is under way.
  void SetState(CharacterStates state);
  CharacterStates MyState() const { return m_myState; }
  void SwitchOffAllFlag();
  // Drops whatever mood it is in for this one.
  void ForceState(CharacterStates state);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<Animator> animator;
  CharacterStates m_myState = CharacterStates::Idle;
};

// The pet in its gold frame, 240 pixels across.
void InGameCharacterLayout(Node& root);

}  // namespace Quindle
