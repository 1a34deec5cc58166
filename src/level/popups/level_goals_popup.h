// LEVEL_GOALS and LEVEL_GOALS_HARD, on the meta screens: the next level's goals, the choice of boosters, and Play.
#pragma once

#include <string_view>

#include "level/popups/booster_choice_popup.h"

namespace Quindle {

class LevelGoalsPopup : public BoosterChoicePopup {
 public:
  void OnStart() override;
  // It does not test for a life: the home screen opens this popup only with one.
  void OnPlay() override;

  // Loads the level beside the meta screens, without the cover.
  static Routine LoadGameScene();

  Ref<Node> goals;
  // Its children stand for the tiers 1 to 3.
  Ref<Node> powerRushIcon;

 private:
  void SetTargetsFromCSV(std::string_view csv);
  void UpdatePowerRushTier();
  PopupData PurchaseData(BoostType boost, Action bought) override;
};

void LevelGoalsPopupLayout(Node& root, bool hard);

}  // namespace Quindle
