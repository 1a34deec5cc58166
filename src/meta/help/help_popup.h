// HELP_POPUP: the topics of the help record, each unfolding to its subtopics, and a subtopic's page. It takes no data.
#pragma once

#include <memory>
#include <string_view>

#include "core/config/records/help_config_data.h"
#include "core/popups/base_popup.h"

namespace Quindle {

class ScrollView;

class HelpPopup : public BasePopup {
 public:
  // It answers the back key itself, since that may only lead back to the list.
  HelpPopup() { closeOnBack = false; }

  void InitData() override;
  void OnUpdate() override;
  void OnBackButton();

  Ref<ScrollView> topicsPanel;
  Ref<ScrollView> infoPanel;
  Ref<Node> backButton;

 private:
  const HelpItemInfo* FindItem(std::string_view textId) const;
  std::string TextOf(std::string_view textId) const;
  void InfoDetails(const SubtopicInfo& subtopic);
  void ShowPage(bool page);

  std::shared_ptr<const HelpConfigData> m_config;
  // The texts of the player's language, within m_config; null when it has neither those nor English.
  const HelpContents* helpContents = nullptr;
};

void HelpLayout(Node& root);
// Gives the node that takes the topic's subtopics.
Node& AddHelpTopic(Node& list, const std::string& title);
void AddHelpSubtopic(Node& topic, const std::string& title, const Object& owner, Action open);
void AddHelpElement(Node& page, const HelpItemInfo& item);

}  // namespace Quindle
