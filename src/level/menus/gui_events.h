// The handlers of the level canvas's buttons, and the overlay that leads back from a look at the board to the continue
// offer. It is on the node "Canvas".
#pragma once

#include "core/analytics/event_level_over_event_args.h"
#include "core/popups/game_popups.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class GUIEvents : public Singleton<GUIEvents> {
 public:
  void Pause();
  void Help();
  // The level's settings are the pause menu's two switches.
  void Settings() { Pause(); }
  void ActivateTapToReturn(eGamePopups popop, EventLevelOverEventArgs args);
  void TapToReturnDelegate();

  void OnCreate() override { TakeOverInstance(); }

  Ref<Node> tapToReturn;

 private:
  EventLevelOverEventArgs m_args;
  eGamePopups m_prefailedPopup = eGamePopups::NONE;
};

}  // namespace Quindle
