// One quest's row. Its button pays a completed quest, and otherwise leads into the next level.
#pragma once

#include "core/player/quests_feature.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quindle {

class QuestScreen;

class QuestPanelHandler : public Component {
 public:
  // False when there is nothing left to show: the quest has been paid.
  bool UpdateStatusOfQuest(const QuestSaveData& qData);
  void OnRewardBttn();

 private:
  friend QuestPanelHandler& AddQuestPanel(Node& list, QuestScreen& screen);

  void ShowTarget(const QuestData& quest);

  Ref<Node> targetImgParent;
  Ref<Text> questMsg;
  Ref<Slider> progressSlider;
  Ref<Text> progressText;
  Ref<Text> rewardCoins;
  Ref<Node> notification;
  Ref<Node> rewardButton;
  Ref<QuestScreen> qScreenRef;
  int m_slot = 0;
};

QuestPanelHandler& AddQuestPanel(Node& list, QuestScreen& screen);

}  // namespace Quindle
