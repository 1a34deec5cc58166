/*
 * Keeps a text widget in step with its id by reloading whenever the language manager announces new
 * texts. The widget is the one given through Of, or else is looked up on the node at first use.
 */
#include "core/texts/text_quindle.h"

#include "core/texts/language_manager.h"
#include "platform/ui/text.h"

namespace Quindle {

namespace {

std::optional<std::string> TextOf(const std::string& id) {
  auto text = LanguageManager::Instance().FindText(id);
  if (!text) Log::Warning("*** INVALID STRING ID: {}", id);
  return text;
}

}  // namespace

TextQuindle::TextQuindle(std::string stringId) : stringID(std::move(stringId)) {
  LanguageManager::Instance().textsReloaded.Add(*this, &TextQuindle::LoadText);
}

TextQuindle& TextQuindle::Of(Text& text) {
  auto& localized = text.GetNode().GetOrAdd<TextQuindle>();
  localized.textObj = text;
  return localized;
}

void TextQuindle::OnCreate() {
  // A hidden label is created late; what has been written to it since its id was set must stay.
  if (!textObj) LoadText();
}

void TextQuindle::SetStringId(std::string id) {
  stringID = std::move(id);
  LoadText();
}

Text& TextQuindle::TextObj() {
  if (!textObj) textObj = GetNode().Get<Text>();
  return *textObj;
}

void TextQuindle::LoadText() {
  // The arguments of a formatted text are not kept, so a reload could only show the bare pattern
  // with its {0}.
  if (stringID.empty() || formattedStringLoaded) return;
  TextObj().SetText(TextOf(stringID).value_or(stringID));
}

void TextQuindle::LoadFormattedString(const std::vector<FormatArgument>& arguments) {
  if (stringID.empty()) return;
  const auto pattern = TextOf(stringID);
  TextObj().SetText(pattern ? FormatList(*pattern, arguments) : stringID);
  // Without a pattern the id is shown and the flag stays off, so a later reload can still replace
  // it.
  if (pattern) formattedStringLoaded = true;
}

}  // namespace Quindle
