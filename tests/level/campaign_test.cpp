/*
 * Holds the text of each level, from 1 to MaxLevels, against a running game: its help page must
 * exist, find all its texts and clip none, and its three star marks must not overlap. Both tests
 * start a made level first, because the help window and the score bar belong to a live level. The
 * campaign's data is then fed into those objects, without loading the levels themselves.
 */
#include <fmt/core.h>

#include <set>

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/texts/language_manager.h"
#include "core/vocabulary/level_text_keys.h"
#include "driver/sight.h"
#include "level/hud/progress_bar_script.h"
#include "level/level_fixture.h"
#include "level/menus/help_pages.h"
#include "platform/data/strings.h"
#include "platform/scene/templates.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

using Campaign = LevelTest;

// The game shows the basics in place of a page that it lacks, so a wrong name would go unnoticed.
TEST_F(Campaign, EveryLevelExistsAndItsHelpIsCompleteInEveryLanguage) {
  Start(LevelText("0/5", OUT_OF_REACH, "helpPrefabName help001\n"));
  // Levels may share a page; the set has each one built once per language, not once per level.
  std::set<std::string> pages;
  for (int level = 1; level <= LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MaxLevels; ++level) {
    const auto text = Resources::Text(fmt::format("Levels/{}", level));
    ASSERT_TRUE(text) << level;
    constexpr std::string_view KEY = "helpPrefabName ";
    if (const auto key = text->find(KEY); key != std::string::npos) {
      const auto name = key + KEY.size();
      // On a last line without a newline, find gives npos, and the length is still large enough
      // for substr to run to the end of the text.
      pages.insert(HELP_PAGES + text->substr(name, text->find('\n', name) - name));
    }
  }

  game->Run("tap HelpButton\nuntil GotIt");
  Node& root = *Level().objects.help->Find("Window/Content/Image/PrefabRoot");
  const Object listener;
  // The listener reports without stopping the test, so one run names every text that is missed
  // while the languages and pages change.
  LanguageManager::Instance().textMissed.Add(listener, [](std::string_view id) { ADD_FAILURE() << "no text " << id; });
  for (const auto language : {SystemLanguage::English, SystemLanguage::Spanish, SystemLanguage::German}) {
    LanguageManager::Instance().ChangeLanguage(language);
    for (const std::string& page : pages) {
      ASSERT_TRUE(Templates::Has(page)) << page;
      // The page before must go first, or its texts would be checked again under this page's name.
      root.DestroyChildren();
      Instantiate(page, &root);
      game->Wait(0.05);
      for (const Node* node : Sight::All()) {
        const auto text = node->Get<Text>();
        EXPECT_FALSE(text && text->IsClipped()) << page << ": " << text->PlainText();
      }
    }
  }
}

// Each mark sits at its score's share of the third star's along the bar, so close scores would cover each other.
TEST_F(Campaign, EveryLevelsStarsStandApartOnTheScoreBar) {
  Start(LevelText("0/5", OUT_OF_REACH));
  ProgressBarScript& bar = *ProgressBarScript::Instance();
  for (int level = 1; level <= LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MaxLevels; ++level) {
    // A level without the key yields an empty string and so no parts, which the size check reports
    // with the level's number.
    const auto stars = SplitNonEmpty(
        LevelTextKeys::Value(*Resources::Text(fmt::format("Levels/{}", level)), "STARS ").value_or(""), "/");
    ASSERT_EQ(stars.size(), 3u) << level;
    // Scores of 300/600/900 would put the marks at a third, two thirds and the end of the bar.
    Level().LC->star1 = std::stoi(stars[0]);
    Level().LC->star2 = std::stoi(stars[1]);
    Level().LC->star3 = std::stoi(stars[2]);
    bar.PrepareStars();
    for (int mark = 0; mark < 2; ++mark) {
      // The earned star is the larger picture.
      const Rect left = bar.stars[mark]->Child(0).WorldRect();
      const Rect right = bar.stars[mark + 1]->Child(0).WorldRect();
      EXPECT_LT(left.max.x, right.min.x) << "level " << level << ", stars " << mark + 1 << " and " << mark + 2;
    }
  }
}

}  // namespace
}  // namespace Quindle
