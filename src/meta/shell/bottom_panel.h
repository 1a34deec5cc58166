// The bar of page tabs at the foot of the meta scene.
#pragma once

#include "platform/ui/toggle.h"

namespace Quindle {

class CanvasGroup;

class BottomPanel : public Component {
 public:
  static constexpr float HEIGHT = 190;

  void ToggleDelegate(bool on);
  void HomeToggleDelegate(bool on);

  Ref<Toggle> shopToggle;
  Ref<Toggle> inboxToggle;
  Ref<Toggle> homeToggle;
  Ref<Toggle> clanToggle;
  Ref<Toggle> leaderboardToggle;
  // Has no tab: the home page's side menu and a swipe past the last tab turn it on.
  Ref<Toggle> settingsToggle;
  // The home page's controls.
  Ref<CanvasGroup> home;
};

// The inbox and clan tabs each have a child "Badge".
BottomPanel& AddBottomPanel(Node& parent);

}  // namespace Quindle
