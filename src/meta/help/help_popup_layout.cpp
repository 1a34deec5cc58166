/*
 * Builds the help window and the pieces that HelpPopup adds to it at run time. The topic list and
 * the subtopic page fill the same window as two scroll lists, of which ShowPage activates one at a
 * time.
 */
#include "core/popups/popup_frame.h"
#include "meta/help/help_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {

void HelpLayout(Node& root) {
  auto& popup = root.Add<HelpPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strHelp", .size = {960, 1500}});
  popup.topicsPanel = Kit::ScrollList(frame.content, "Topics", Kit::Fill(28, 40, 28, 28));
  popup.infoPanel = Kit::ScrollList(frame.content, "Info", Kit::Fill(40, 40, 40, 28), 22);
  popup.topicsContents = popup.topicsPanel->Content();
  popup.infoContents = popup.infoPanel->Content();
  const auto back = Kit::RoundButton(frame.window, "Back", Kit::Gold,
                                     {.at = {36, -30}, .size = {120, 120}, .anchor = Kit::TopLeft}, "kit/back");
  back->onClick.Add(popup, &HelpPopup::OnBackButton);
  popup.backButton = back->GetNode();
}

HelpTopicPanel& AddHelpTopic(Node& list) {
  // The "strHelp" title remains when FillDetail finds no text for the topic.
  const Kit::FoldoutParts foldout = Kit::Foldout(list, "Topic", "strHelp");
  auto& panel = foldout.accordion->GetNode().Add<HelpTopicPanel>();
  panel.text = foldout.title;
  panel.subtopics = foldout.body;
  return panel;
}

void AddHelpSubtopic(Node& topic, const std::string& title, const Object& owner, Action open) {
  Kit::Button(topic, "Subtopic", Kit::Blue, {.size = {720, 116}}, Kit::Literal(title))
      ->onClick.Add(owner, std::move(open));
}

// The category selects what is built, and an unknown one adds nothing. For "imageURL" the text is
// a sprite's name below Images/Help/, not a web address.
void AddHelpElement(Node& page, const HelpItemInfo& item) {
  if (item.Category == "heading") {
    Kit::Paragraph(page, "Heading", {}, Kit::Literal(item.Text), {.size = 66, .color = Kit::Shade(Kit::Blue)});
  } else if (item.Category == "paragraph") {
    Kit::Paragraph(page, "Paragraph", {}, Kit::Literal(item.Text));
  } else if (item.Category == "imageURL") {
    const Sprite picture = Sprite::Find("Images/Help/" + item.Text);
    // The sprite's own size is scaled: 400 by 300 with a Scale of 0.5 gives 200 by 150.
    page.AddChild("Picture").SetSize(picture.Size() * item.Scale).Add<Image>(picture);
  }
}

}  // namespace Quindle
