#include "economy/rewards/reward_items.h"
#include "meta/news/news_item_panel.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

Node& AddRewardStrip(Node& body, const GenericRewardData& reward) {
  Node& strip = Kit::Well(body, "Rewards", {.size = {880, 200}})->GetNode();
  const auto row = Kit::Row(strip, "RewardsPanel", {.at = {-150, 4}}, 0);
  for (const RewardItem& item : ItemsOf(reward)) {
    Kit::IconCount(row, "Reward", "", {.size = {136, 136}}, Kit::Literal(item.text)).icon->SetSprite(item.picture);
  }
  Kit::Button(strip, "CollectBtn", Kit::Green, {.at = {275, 0}, .size = {290, 130}}, "strCollect");
  const auto collected = Kit::Group(strip, "RewardsCollectedPanel");
  Kit::Picture(collected, "Tick", "kit/tick", {.at = {-220, 0}, .size = {110, 110}});
  Kit::Heading(collected, "Label", {.at = {70, 0}, .size = {440, 90}}, "strNewsCollected", {.size = 66});
  return strip;
}

}  // namespace

NewsItemPanel& AddNewsItemPanel(Node& list, const NewsTopic& topic) {
  const Kit::FoldoutParts foldout = Kit::Foldout(list, topic.TopicID, {}, 230);
  auto& panel = foldout.accordion->GetNode().Add<NewsItemPanel>();
  panel.m_newsTopic = topic;

  Node& header = foldout.toggle->GetNode();
  const auto line = [](float y, float height) {
    return Kit::Place{.at = {510, y}, .size = {660, height}, .anchor = Kit::Left};
  };
  Kit::Put(foldout.title->GetNode(), line(60, 74));
  foldout.title->SetLiteral(topic.TopicTitle);
  Kit::Body(header, "Description", line(0, 60), {}, {.size = 44, .align = TextAlign::Left})
      ->SetLiteral(topic.TopicSubTitle);
  panel.timerTxt = Kit::Note(header, "Age", line(-56, 50), {}, {.align = TextAlign::Left});
  panel.UpdatePanel();
  const bool rewarded = !topic.RewardList.empty();
  panel.giftIconObj = Kit::Picture(header, "Icon", rewarded ? "emoji/gift" : "emoji/news",
                                   {.at = {98, 4}, .size = {126, 120}, .anchor = Kit::Left})
                          ->GetNode();

  for (const NewsItem& item : topic.ItemList) {
    if (item.Category == eNewsItemCategory::imageURL) {
      panel.LoadImage(foldout.body->AddChild(item.ID).Add<Image>(), item.ItemValue);
    } else {
      const float size = item.Category == eNewsItemCategory::heading ? 60 : 44;
      Kit::Paragraph(foldout.body, item.ID, {}, {}, {.size = size})->SetLiteral(item.ItemValue);
    }
  }
  if (!rewarded) return panel;

  Kit::Picture(panel.giftIconObj, "Collected", "kit/tick", {.at = {36, -34}, .size = {84, 84}});
  panel.m_rewardStrip = AddRewardStrip(*foldout.body, topic.Reward());
  panel.m_rewardStrip->Child("CollectBtn").Get<Button>()->onClick.Add(panel, &NewsItemPanel::OnCollect);
  panel.ShowCollected(topic.IsCollected());
  return panel;
}

}  // namespace Quindle
