// The pause menu, "MenuPause": resume, the sound and music switches, help, and the way out. It is shown and hidden,
// never destroyed, and runs on real time.
#pragma once

#include "platform/scene/component.h"

namespace Quindle {

class MenuPauseNew : public Component {
 public:
  // The resume button.
  void OnPauseClick();
  void OnMusicClick();
  void OnSoundClick();
  void OnHelp();
  void OnExitClick();
  void OnCloseAnimOver();

  void OnEnable() override;
  void OnUpdate() override;

  // The first child of each is its "off" marker.
  Ref<Node> musicBtn;
  Ref<Node> soundBtn;

 private:
  bool openPowerRushWarning = false;
  bool m_closing = false;
};

}  // namespace Quindle
