// LEVEL_RETRY and LEVEL_RETRY_HARD, after a loss: Play loads the level anew, and closing returns to the meta screens.
#pragma once

#include "level/popups/booster_choice_popup.h"

namespace Quindle {

class LevelRetryPopup : public BoosterChoicePopup {
 public:
  void OnStart() override;
  // Without a life it opens the refill instead.
  void OnPlay() override;

  Ref<Node> infiniteLivesPanel;
  Ref<Node> normalLivesPanel;

 private:
  void OnAbandoned() override;
  PopupData PurchaseData(BoostType boost, Action bought) override;
};

void LevelRetryPopupLayout(Node& root, bool hard);

}  // namespace Quindle
