// The base of the pages of the meta scene's bottom bar. A page's node is active only while the page is in view, so
// its create hook runs when it is first shown.
#pragma once

#include "core/vocabulary/game_screens.h"
#include "platform/scene/node.h"

namespace Quindle {

class BaseScreen : public Component {
 public:
  explicit BaseScreen(eGameScreens screen) : gameScreen(screen) {}

  eGameScreens GameScreen() const { return gameScreen; }

  virtual void OnScreenSelected() = 0;
  virtual void OnScreenLeft() {}

 private:
  eGameScreens gameScreen;
};

}  // namespace Quindle
