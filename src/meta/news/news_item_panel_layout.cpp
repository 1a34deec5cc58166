/*
 * Builds the nodes of one topic's panel and its contents. AddNewsItemPanel makes a foldout, puts
 * the title, subtitle, age and gift icon in its header, and hands the body to the panel as
 * newsContents. The texts stay empty until the panel is bound to its topic. The other functions
 * append to the node they are given, so the order of calls decides the order of the children.
 */
#include "economy/rewards/reward_items.h"
#include "meta/news/news_item_panel.h"
#include "platform/kit/kit.h"

namespace Quindle {

NewsItemPanel& AddNewsItemPanel(Node& list, const std::string& topicId) {
  const Kit::FoldoutParts foldout = Kit::Foldout(list, topicId, {}, 230);
  auto& panel = foldout.accordion->GetNode().Add<NewsItemPanel>();
  panel.newsContents = foldout.body;

  Node& header = foldout.toggle->GetNode();
  // The three lines share a left edge and a width of 660; only offset and height differ, with the
  // title at 60, the subtitle at 0 and the age at -56.
  const auto line = [](float y, float height) {
    return Kit::Place{.at = {510, y}, .size = {660, height}, .anchor = Kit::Left};
  };
  panel.headingTxt = foldout.title;
  Kit::Put(foldout.title->GetNode(), line(60, 74));
  panel.descriptionTxt = Kit::Body(header, "Description", line(0, 60), {}, {.size = 44, .align = TextAlign::Left});
  panel.timerTxt = Kit::Note(header, "Age", line(-56, 50), {}, {.align = TextAlign::Left});
  panel.giftIconObj =
      Kit::Picture(header, "Icon", "emoji/news", {.at = {98, 4}, .size = {126, 120}, .anchor = Kit::Left});
  // Has to stay the icon's first child, because the mark is found by position.
  Kit::Picture(panel.giftIconObj, "Collected", "kit/tick", {.at = {36, -34}, .size = {84, 84}});
  return panel;
}

void AddNewsElement(Node& contents, const NewsItem& item) {
  const float size = item.Category == eNewsItemCategory::heading ? 60 : 44;
  Kit::Paragraph(contents, item.ID, {}, {}, {.size = size})->SetLiteral(item.ItemValue);
}

// The image has no sprite yet; the caller loads it.
Image& AddNewsPicture(Node& contents, const NewsItem& item) { return contents.AddChild(item.ID).Add<Image>(); }

Node& AddNewsRewardStrip(Node& contents, const GenericRewardData& reward) {
  Node& strip = Kit::Well(contents, "Rewards", {.size = {880, 200}})->GetNode();
  const auto row = Kit::Row(strip, "RewardsPanel", {.at = {-150, 4}}, 0);
  for (const RewardItem& item : ItemsOf(reward)) {
    Kit::IconCount(row, "Reward", "", {.size = {136, 136}}, Kit::Literal(item.text)).icon->SetSprite(item.picture);
  }
  Kit::Button(strip, "CollectBtn", Kit::Green, {.at = {275, 0}, .size = {290, 130}}, "strCollect");
  // Nothing is hidden here: the collected group shares the strip with the row and the button, so
  // the caller must choose which of them show.
  const auto collected = Kit::Group(strip, "RewardsCollectedPanel");
  Kit::Picture(collected, "Tick", "kit/tick", {.at = {-220, 0}, .size = {110, 110}});
  Kit::Heading(collected, "Label", {.at = {70, 0}, .size = {440, 90}}, "strNewsCollected", {.size = 66});
  return strip;
}

}  // namespace Quindle
