// The languages that a device can be set to. Their names are stored in the preferences and in configuration records.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

// Lists the languages under names that serve as data: LanguageManager stores the name, parses it
// back and matches it against the table's entries. Renaming an enumerator therefore loses stored
// choices and misses existing entries.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  // Matched separately from Chinese: a table with only this entry does not serve a device set to
  // Chinese.
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};
// Repeats the enumerators by hand, so a new language has to be added here too.
QUINDLE_ENUM_NAMES(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
                   Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
                   Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                   Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                   ChineseSimplified, ChineseTraditional, Unknown)

}  // namespace Quindle
