/*
 * Turns the language table into a map from id to text for the current language. SetLangData
 * installs a table and settles the language, ChangeLanguage only switches it, and both store the
 * choice and go through LoadTranslatedText. That rebuilds the map and the number marks and tells
 * listeners to read their texts again. Lookups then use the map alone.
 */
#include "core/texts/language_manager.h"

#include <algorithm>

#include "core/texts/languages_data.h"
#include "platform/base/launch.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"

namespace Quindle {

namespace {

constexpr std::string_view LANGUAGE_PREFERENCE = "UserLanguage";
// The table says how its language writes numbers; a language that does not write them as English does.
constexpr std::string_view GROUP_MARK_ID = "strNumberGroupMark";
constexpr std::string_view DECIMAL_MARK_ID = "strNumberDecimalMark";

// The result points into the table, so it is good only as long as that table is held.
const LangTextData* FindEntry(const LanguagesData& table, std::string_view name) {
  const auto found = std::ranges::find(table.languages, name, &LangTextData::language);
  return found == table.languages.end() ? nullptr : &*found;
}

}  // namespace

LanguageManager& LanguageManager::Instance() { return PerLaunch<LanguageManager>(); }

LanguageManager::~LanguageManager() { SetNumberMarks({}); }

void LanguageManager::LoadEmbeddedTable() {
  if (m_LanguageData) return;
  const auto text = Resources::Text("ExternalSystem/DefaultConfigs/LANGUAGES_CONFIG");
  if (auto table = FromJsonText<LanguagesData>(text.value_or(""))) {
    SetLangData(std::move(*table));
  } else {
    Log::Error("The embedded language table cannot be read");
  }
}

void LanguageManager::SetLangData(LanguagesData data) {
  // Pointers obtained from LanguageData() before this are no longer valid.
  m_LanguageData = std::make_shared<const LanguagesData>(std::move(data));
  std::string name = Prefs::GetString(LANGUAGE_PREFERENCE, "Unknown");
  // "Unknown" stands for no choice yet. Once a real language is stored, the device is no longer
  // asked.
  if (name == "Unknown") name = Device::Instance().Language();

  const auto wanted = ParseEnum<SystemLanguage>(name);
  // The name must be a known language and have an entry in the table. With Thai stored but no Thai
  // entry, English is chosen and then overwrites the stored Thai.
  m_CurrentLanguage = wanted && FindEntry(*m_LanguageData, name) ? *wanted : SystemLanguage::English;
  Prefs::SetString(LANGUAGE_PREFERENCE, EnumName(m_CurrentLanguage));
  LoadTranslatedText();
}

void LanguageManager::ChangeLanguage(SystemLanguage language) {
  m_CurrentLanguage = language;
  Prefs::SetString(LANGUAGE_PREFERENCE, EnumName(language));
  LoadTranslatedText();
  // Raised after the reload, so that listeners already find the new texts.
  languageChanged.Raise();
}

void LanguageManager::LoadTranslatedText() {
  if (!m_LanguageData) return;
  const std::string name = EnumName(m_CurrentLanguage);
  if (const LangTextData* entry = FindEntry(*m_LanguageData, name)) {
    // Starts from an empty map, so no text of the former language remains. Of duplicate ids the
    // first wins.
    auto& texts = m_TranslatedTextData.emplace();
    for (const auto& key : entry->keys) texts.emplace(key.text_id, key.text_val);
    // Starts from the defaults, so a language without mark entries does not inherit those of the
    // one before.
    NumberMarks marks;
    if (const auto group = texts.find(GROUP_MARK_ID); group != texts.end()) marks.group = group->second;
    if (const auto decimal = texts.find(DECIMAL_MARK_ID); decimal != texts.end()) marks.decimal = decimal->second;
    SetNumberMarks(std::move(marks));
  } else {
    // The texts and marks loaded before stay in use, although m_CurrentLanguage has already
    // changed.
    Log::Warning("Translation Data for language: {} isn't available.", name);
  }
  textsReloaded.Raise();
}

std::optional<std::string> LanguageManager::FindText(std::string_view key) const {
  if (!m_TranslatedTextData) {
    Log::Warning("Text ID {0} Not Available", key);
    return std::nullopt;
  }
  if (const auto found = m_TranslatedTextData->find(key); found != m_TranslatedTextData->end()) return found->second;
  textMissed.Raise(key);
  return std::string(key);
}

std::string LanguageManager::GetTextFromID(std::string_view key) const {
  return FindText(key).value_or(std::string(key));
}

}  // namespace Quindle
