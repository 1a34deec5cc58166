/*
 * Checks which language is chosen at the start and how labels follow a later change. The table
 * supplies the languages on offer, and until it is set a label shows its string id. Plain labels
 * are translated again on a change, while formatted ones keep their finished text.
 */
#include <gmock/gmock.h>

#include "core/texts/language_manager.h"
#include "core/texts/languages_data.h"
#include "core/texts/text_quindle.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using Texts = EngineTest;

LanguagesData Table() {
  return {{{"English", {{"hello", "Hello"}, {"coins", "{0:00} coins"}}},
           {"French", {{"hello", "Salut"}, {"coins", "{0} sous"}}}}};
}

TEST_F(Texts, TheStoredLanguageWinsThenTheDevicesThenEnglish) {
  struct Case {
    const char *stored, *device, *chosen;
  };
  // "Unknown" means no choice yet, so the device decides, if the table has its language. A stored
  // name that is no language leads to English, not to the device's French.
  for (const Case& row : {Case{"Unknown", "French", "French"}, Case{"Unknown", "Thai", "English"},
                          Case{"English", "French", "English"}, Case{"Klingon", "French", "English"}}) {
    Prefs::SetString("UserLanguage", row.stored);
    Device::Instance().SetLanguage(row.device);
    LanguageManager::Instance().SetLangData(Table());
    EXPECT_EQ(EnumName(LanguageManager::Instance().CurrentLanguage()), row.chosen);
    EXPECT_EQ(Prefs::GetString("UserLanguage"), row.chosen);
  }
}

TEST_F(Texts, PlainLabelsFollowTheLanguageAndFormattedOnesStay) {
  auto& manager = LanguageManager::Instance();
  Text& plain = Node::Create("Plain").Add<Text>();
  TextQuindle::Of(plain).SetStringId("hello");
  EXPECT_EQ(plain.GetText(), "hello");

  manager.SetLangData(Table());
  Text& formatted = Node::Create("Formatted").Add<Text>();
  // The format pads 7 to "07".
  formatted.GetNode().Add<TextQuindle>("coins").LoadFormattedString({7});
  manager.ChangeLanguage(SystemLanguage::French);
  EXPECT_EQ(plain.GetText(), "Salut");
  EXPECT_EQ(formatted.GetText(), "07 coins");

  // Thai is not in the table, so the change is ignored and French stays.
  manager.ChangeLanguage(SystemLanguage::Thai);
  EXPECT_EQ(plain.GetText(), "Salut");
  EXPECT_EQ(Localized("absent"), "absent");
}

}  // namespace
}  // namespace Quindle
