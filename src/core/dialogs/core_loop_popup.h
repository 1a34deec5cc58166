// A picture of the game's loop. Outside live builds a tap on either half skips a level.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class CoreLoopPopup : public BasePopup {
 public:
  void OnCreate() override;
  void OnOpen(Action callback, const PopupData& data) override;
  void OnClose(Action callback) override;
  void LevelCheat();

  Ref<Node> boardObj;
  Ref<Node> suppliesObj;

 private:
  bool levelChanged = false;
};

}  // namespace Quindle
