// The inbox's quest tab: a row for each of the day's quests, and the time until they end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/records/cross_promo_config.h"
#include "core/timers/count_down_timer.h"

namespace Quindle {

class QuestPanelHandler;

class QuestScreen : public Component {
 public:
  void UpdateUI();
  void UpdateQuests();
  void UpdateCrossPromo();
  void OnPromoButton();
  void TimerOverQuest();
  void OnFbLogin();

  void OnEnable() override;
  void OnPause(bool paused) override;

  Ref<Node> dailyQuestPanel;
  // Shown while no row is.
  Ref<Node> noTaskBanner;
  Ref<CountDownTimer> timerQuest;
  // Its child "Picture" shows the promoted game.
  Ref<Node> crossPromoPanel;
  Ref<Text> promoRewardTxt;

 private:
  std::optional<GamePromoConfig> promoData;
  // By slot.
  std::vector<Ref<QuestPanelHandler>> m_rows;
};

void QuestScreenLayout(Node& root);

}  // namespace Quindle
