// The meta scene: the step `home`, and gallery entries for its pages and the map.
#include "driver/topics.h"
#include "driver/way_home.h"
#include "meta/shell/main_ui.h"

namespace Quindle {
namespace {

// Lists the pages of the meta scene for the gallery and provides the step `home`, with which
// scripts in other topics begin. Each entry made by atHome goes home first and then does one
// thing, at level 24 unless the caller chose a level. The tutorial's welcome is pushed by itself,
// because it starts from a new player's first screen.
void ListPages(std::vector<GalleryEntry>& entries) {
  const auto atHome = [&entries](std::string name, std::function<void(Harness&)> then) {
    const auto show = [then = std::move(then)](Harness& game) {
      game.Run("home");
      then(game);
    };
    const auto configure = [](HarnessOptions& options) {
      options.level = options.level.value_or(24);
      options.noTutorial = true;
    };
    entries.push_back({std::move(name), show, configure});
  };
  // Goes through the enum, so a new page gets its picture without a change here.
  for (const eGameScreens page : EnumValues<eGameScreens>()) {
    atHome("PAGE_" + EnumName(page), [page](Harness&) { MainUI::Instance()->RiderctToScreen(page); });
  }
  atHome("PAGE_HOME_MENU", [](Harness& game) { game.Tap("SlidingButtons/More"); });
  atHome("HELP_PAGE", [](Harness& game) { game.Run("tap SettingsButton\ntap HelpButton\ntap Topic\ntap Subtopic"); });
  atHome("AD", [](Harness& game) { game.Run("until FreeCoinsIcon\ntap FreeCoinsIcon"); });
  atHome("PAGE_INVENTORY_NEWS", [](Harness& game) { game.Run("tap InboxTab\ntap NewsTab\ntap news_welcome"); });
  atHome("PAGE_INVENTORY_QUESTS", [](Harness& game) { game.Run("tap InboxTab\ntap QuestsTab"); });
  entries.push_back({"TUTORIAL_WELCOME",
                     [](Harness& game) { game.Run("until playBtn\ntap playBtn\nuntil Tutorial/Narration"); },
                     [](HarnessOptions& options) {
                       // Undoes what the gallery set before calling configure.
                       options.noTutorial = false;
                       // Drops even a level from the command line, so that the player starts
                       // without a preset one.
                       options.level.reset();
                     }});
  atHome("MAP", [](Harness& game) { game.Tap("MapButton"); });
}

}  // namespace

void AddHomeTopic(Topics& topics) {
  // A step gets the rest of its line as text; this one has no use for it.
  topics.steps["home"] = [](Harness& game, const std::string&) { GoHome(game); };
  topics.gallerySources.push_back(ListPages);
}

}  // namespace Quindle
