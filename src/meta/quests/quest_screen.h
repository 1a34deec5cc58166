// The inbox's quest tab: a row for each of the day's quests, and the time until they end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/records/cross_promo_config.h"
#include "core/timers/count_down_timer.h"
#include "platform/ui/image.h"

namespace Quindle {

class QuestPanelHandler;

class QuestScreen : public Component {
 public:
  void UpdateUI();
  void UpdateQuests();
  void UpdateCrossPromo();
  // The offers' backdrop shows while one of them does.
  void CheckActivePanels();
  // Lays the page out again at once, after the offers changed.
  void ForceUpdateItems();
  std::string TimerFormatter(const std::string& timeLeft) const;
  void OnPromoButton();
  void TimerOverQuest();
  void OnFbLogin();

  void OnEnable() override;
  void OnPause(bool paused) override;

  Ref<Node> dailyQuestPanel;
  // Shown while no row is.
  Ref<Node> noTaskBanner;
  Ref<CountDownTimer> timerQuest;
  // The offers below the quests; it has a backdrop of its own.
  Ref<Node> userAcqPanel;
  Ref<Image> bgImageOfTaskPanel;
  // Its child "Picture" shows the promoted game.
  Ref<Node> crossPromoPanel;
  Ref<Text> promoRewardTxt;

 private:
  std::optional<GamePromoConfig> promoData;
  std::string timerFormatQuestId = "strDailyQuestIncomplete";
  // By slot.
  std::vector<Ref<QuestPanelHandler>> m_rows;
};

void QuestScreenLayout(Node& root);

}  // namespace Quindle
