// One language's wording of a text in a configuration record; LanguageManager::RowForCurrentLanguage picks the row.
#pragma once

#include <string>

#include "platform/data/record.h"

namespace Quindle {

struct LangKeyValue {
  // The name of a SystemLanguage.
  std::string Language;
  std::string StringList;
};
QUINDLE_RECORD(LangKeyValue, Language, StringList)

}  // namespace Quindle
