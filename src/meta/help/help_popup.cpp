/*
 * Fills the help popup from the help record and moves between its two views, the topic list and
 * one subtopic's page. InitData picks the texts by language and builds the list; a subtopic's
 * button then calls InfoDetails, which rebuilds the page from that subtopic's items. ShowPage
 * keeps the list, the page and the back button in step.
 */
#include "meta/help/help_popup.h"

#include "core/config/loaded_game_configurations.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "platform/input/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

// The result points into config, so it is valid only as long as that record lives.
const HelpContents* ContentsIn(const HelpConfigData& config, const std::string& language) {
  const auto found = std::ranges::find(config.Contents, language, &HelpContents::Langauge);
  return found == config.Contents.end() ? nullptr : &*found;
}

}  // namespace

const HelpItemInfo* FindHelpItem(const HelpContents& helpContents, std::string_view textId) {
  const auto found = std::ranges::find(helpContents.Keys, textId, &HelpItemInfo::TextId);
  return found == helpContents.Keys.end() ? nullptr : &*found;
}

void HelpTopicPanel::FillDetail(const TopicInfo& topic, const HelpContents& helpContents) {
  if (const HelpItemInfo* title = FindHelpItem(helpContents, topic.TopicId)) text->SetLiteral(title->Text);
}

void HelpPopup::InitData() {
  ShowPage(false);
  // Held as a member because helpContents and the subtopic buttons refer into this record.
  m_config = LoadedGameConfigurations::Instance().HelpConfig();
  helpContents = ContentsIn(*m_config, EnumName(LanguageManager::Instance().CurrentLanguage()));
  if (!helpContents) helpContents = ContentsIn(*m_config, "English");
  // A list that already has children is kept, so a repeated call adds no second set of topics.
  if (!helpContents || topicsContents->ChildCount() > 0) return;

  for (const TopicInfo& topic : m_config->Topics) {
    HelpTopicPanel& panel = AddHelpTopic(*topicsContents);
    panel.FillDetail(topic, *helpContents);
    for (const SubtopicInfo& subtopic : topic.Subtopics) {
      AddHelpSubtopic(*panel.subtopics, TextOf(subtopic.SubtopicId), *this,
                      [this, &subtopic] { InfoDetails(subtopic); });
    }
  }
}

// Reads helpContents without a check, so call it only once InitData has found texts.
std::string HelpPopup::TextOf(std::string_view textId) const {
  const HelpItemInfo* item = FindHelpItem(*helpContents, textId);
  return item ? item->Text : Localized("strHelp");
}

void HelpPopup::InfoDetails(const SubtopicInfo& subtopic) {
  ShowPage(true);
  Node& page = *infoContents;
  for (Node* old : page.Children()) old->SetActive(false).Destroy();
  if (const HelpItemInfo* title = FindHelpItem(*helpContents, subtopic.SubtopicId))
    AddHelpElement(page, {.Category = "heading", .Text = title->Text});
  for (const std::string& id : subtopic.Items) {
    // An id without a text is skipped and the rest of the page still appears.
    if (const HelpItemInfo* item = FindHelpItem(*helpContents, id)) AddHelpElement(page, *item);
  }
  // One panel serves every subtopic, so the scroll position of the last page must not carry over.
  infoPanel->SetOffset(0);
}

void HelpPopup::ShowPage(bool page) {
  topicsPanel->GetNode().SetActive(!page);
  infoPanel->GetNode().SetActive(page);
  backButton->SetActive(page);
}

void HelpPopup::OnBackButton() {
  if (!infoPanel->GetNode().ActiveSelf()) return ClosePopup(true);
  SoundBase::PlayOneShot(SoundBase::Clips().popupClose);
  ShowPage(false);
}

void HelpPopup::OnUpdate() {
  // With another popup on top, the key is left for that one.
  if (!Input::BackDown() || PopupManager::Instance()->TopPopup() != this) return;
  Input::ConsumeBack();
  OnBackButton();
}

}  // namespace Quindle
