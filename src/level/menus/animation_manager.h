// On each animated screen of the level. The screen's opening clip ends with OnFinished, and the name of its node
// ("PrePlay", "MenuPause", "Help", "gratzWord...", "NoMoreMatches", "CompleteLabel") decides what follows. The ways out
// of a level are here too.
#pragma once

#include "platform/scene/component.h"

namespace Quindle {

class AnimationManager : public Component {
 public:
  static constexpr char CLOSE_CLIP[] = "ClosePopupIngame";

  void OnFinished();
  void CloseMenu() { CloseMenu2(true, true); }
  // After the screen's closing clip, if it has one.
  void CloseMenu2(bool bPlaySwish, bool bPlayClick);
  void PlaySoundButton();
  void SwishSound();

  // `Off` is the switch's marker, shown while it is off.
  static void SoundOff(Node& Off);
  static void MusicOff(Node& Off);

  static void GotoMetaMainScreen();
  static void BackToMap();
  static void CollectReward() { GotoMetaMainScreen(); }
  static void GiveUp() { GotoMetaMainScreen(); }
  // Resumes a level that has run out, with the continue that was chosen.
  static void GoOnFailed();

  void OnEnable() override;
  void OnDisable() override;

  // How long ShowScreenPostDelay waits before it shows this screen.
  float onEnableDelay = 0;

 private:
  Routine CloseMenuAfterAnim(bool bPlaySwish, bool bPlayClick, float time);
  void FinishClosing(bool bPlaySwish, bool bPlayClick);
  void FillHelp();

  RoutineHandle m_closing;
};

}  // namespace Quindle
