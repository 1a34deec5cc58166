// Holds the language table for the launch, chooses the current language and gives the text of a text id.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/texts/system_language.h"
#include "platform/base/event.h"
#include "platform/data/format.h"

namespace Quindle {

struct LanguagesData;

class LanguageManager {
 public:
  static LanguageManager& Instance();
  // Numbers go back to English's marks with the launch.
  ~LanguageManager();

  // Installs the table that is built into the game, unless one is held already.
  void LoadEmbeddedTable();
  // Chooses the stored language, else the device's, else English, and stores that choice.
  void SetLangData(LanguagesData data);
  void ChangeLanguage(SystemLanguage language);
  // Also sets the language's marks for numbers (platform/data/format.h).
  void LoadTranslatedText();

  // An id that the language lacks is its own text. Before there is a table, every id gives a warning and none.
  std::optional<std::string> FindText(std::string_view key) const;
  // The same, with the id in place of none.
  std::string GetTextFromID(std::string_view key) const;

  SystemLanguage CurrentLanguage() const { return m_CurrentLanguage; }
  // Null until a table is set.
  const LanguagesData* LanguageData() const { return m_LanguageData.get(); }

  // The current language's row among a record's per-language rows; null when it has none.
  template <class Rows>
  const typename Rows::value_type* RowForCurrentLanguage(const Rows& rows) const {
    const std::string name = EnumName(m_CurrentLanguage);
    for (const auto& row : rows) {
      if (row.Language == name) return &row;
    }
    return nullptr;
  }

  Event<> textsReloaded;
  // The player has picked another language: whatever holds composed texts, as the clan's chat does, starts afresh.
  Event<> languageChanged;
  // With the id, at each lookup of one that the language lacks. For tools that check screens.
  Event<std::string_view> textMissed;

 private:
  std::shared_ptr<const LanguagesData> m_LanguageData;
  SystemLanguage m_CurrentLanguage = SystemLanguage::Unknown;
  std::optional<std::map<std::string, std::string, std::less<>>> m_TranslatedTextData;
};

// The text of an id in the current language, with the arguments in place of {0}, {1}...
template <class... Arguments>
std::string Localized(std::string_view textId, const Arguments&... arguments) {
  std::string text = LanguageManager::Instance().GetTextFromID(textId);
  if constexpr (sizeof...(Arguments) > 0) text = Format(text, arguments...);
  return text;
}

}  // namespace Quindle
