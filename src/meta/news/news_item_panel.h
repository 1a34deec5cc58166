// One news topic in the inbox: a heading that unfolds to the topic's content and, if it has any, its rewards. The
// unfolding and its marks are the kit's foldout.
#pragma once

#include "meta/news/news_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {

class InboxPopup;

class NewsItemPanel : public Component {
 public:
  // Binds the panel to its topic, once.
  void FillDetail(const NewsTopic& topic, InboxPopup& inboxPopup);
  // Refreshes the topic's age.
  void UpdatePanel();

  Ref<Text> headingTxt;
  Ref<Text> descriptionTxt;
  Ref<Text> timerTxt;
  // Its first child is the collected mark.
  Ref<Image> giftIconObj;
  // The topic's elements, then its rewards.
  Ref<Node> newsContents;

 private:
  void AddItems();
  void LoadImage(Image& image, const std::string& address);
  void ShowCollected(bool collected);
  void OnCollect();
  // The copy grows as it fades, as if the rewards flew off the strip.
  void FadeRewardPanel(Node& copy);
  void HideRewardPanel();

  NewsTopic m_newsTopic;
  Ref<InboxPopup> m_inboxPopup;
  // With the children "RewardsPanel", "RewardsCollectedPanel" and "CollectBtn".
  Ref<Node> m_rewardStrip;
  Ref<Node> m_rewardsCollectedObj;
};

// An empty panel at the end of the list.
NewsItemPanel& AddNewsItemPanel(Node& list, const std::string& topicId);
void AddNewsElement(Node& contents, const NewsItem& item);
// The picture that an element of the kind `imageURL` shows.
Image& AddNewsPicture(Node& contents, const NewsItem& item);
Node& AddNewsRewardStrip(Node& contents, const GenericRewardData& reward);

}  // namespace Quindle
