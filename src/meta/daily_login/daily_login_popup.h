// DAILY_BONUS: the week of login rewards. Claiming advances the streak and opens the chest that grants the day's
// reward. Data: [the claim's time stamp, a UTC file time].
#pragma once

#include <array>
#include <string>

#include "core/popups/base_popup.h"
#include "core/vocabulary/generic_reward_data.h"

namespace Quindle {

class DailyLoginPopup : public BasePopup {
 public:
  static constexpr int DAYS = 7;

  void InitData() override;
  void OnClaim();

  // Each has the children "Today", "Items", "Closed" and "Claimed".
  std::array<Ref<Node>, DAYS> slots;

 private:
  void UpdateUI(const std::vector<GenericRewardData>& week);

  int currentDay = 1;
  std::string timestamp;
  GenericRewardData reward;
};

void DailyLoginLayout(Node& root);

}  // namespace Quindle
