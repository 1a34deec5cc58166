// The language table, LANGUAGES_CONFIG: for each language, its text ids with their texts.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

struct TranslationData {
  std::string text_id;
  std::string text_val;
};
QUINDLE_RECORD(TranslationData, text_id, text_val)

struct LangTextData {
  // The name of a SystemLanguage.
  std::string language;
  std::vector<TranslationData> keys;
};
QUINDLE_RECORD(LangTextData, language, keys)

struct LanguagesData {
  std::vector<LangTextData> languages;
};
QUINDLE_RECORD(LanguagesData, languages)

}  // namespace Quindle
