// One news topic in the inbox: a heading that unfolds to the topic's content and, if it has any, its rewards.
#pragma once

#include "meta/news/news_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {

class NewsItemPanel : public Component {
 public:
  // Refreshes the topic's age.
  void UpdatePanel();

 private:
  friend NewsItemPanel& AddNewsItemPanel(Node& list, const NewsTopic& topic);

  void LoadImage(Image& image, const std::string& address);
  void ShowCollected(bool collected);
  void OnCollect();

  NewsTopic m_newsTopic;
  Ref<Text> timerTxt;
  // Its first child is the collected mark.
  Ref<Node> giftIconObj;
  // With the children "RewardsPanel", "RewardsCollectedPanel" and "CollectBtn".
  Ref<Node> m_rewardStrip;
};

NewsItemPanel& AddNewsItemPanel(Node& list, const NewsTopic& topic);

}  // namespace Quindle
