// The inbox's quest tab: a row for each of the day's quests, and the time until they end.
#pragma once

#include <string>
#include <vector>

#include "core/timers/count_down_timer.h"

namespace Quindle {

class QuestPanelHandler;

class QuestScreen : public Component {
 public:
  void UpdateUI();
  void UpdateQuests();
  void TimerOverQuest();
  void OnFbLogin();

  void OnEnable() override;
  void OnPause(bool paused) override;

  Ref<Node> dailyQuestPanel;
  // Shown while no row is.
  Ref<Node> noTaskBanner;
  Ref<CountDownTimer> timerQuest;

 private:
  // By slot.
  std::vector<Ref<QuestPanelHandler>> m_rows;
};

void QuestScreenLayout(Node& root);

}  // namespace Quindle
