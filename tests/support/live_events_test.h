// A game on its embedded backend, for a player who has every live event, in levels that one move wins with three stars.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "core/player/local_data_manager.h"
#include "core/player/user_data.h"
#include "core/popups/popup_manager.h"
#include "driver/level/level_play.h"
#include "platform/data/resources.h"

namespace Quindle {

class LiveEventsTest : public testing::Test {
 protected:
  static constexpr int FIRST_LEVEL = 24;

  // A Wednesday, unless told otherwise.
  void Launch(HarnessOptions options = {}) {
    if (!options.level) options.level = FIRST_LEVEL;
    if (options.now.empty()) options.now = "2026-03-04T12:00:00";
    options.noTutorial = true;
    options.beforeServices = [first = *options.level] {
      for (int level = first; level < first + 5; ++level)
        Resources::Override("Levels/" + std::to_string(level), LevelText());
    };
    game.emplace(std::move(options));
    game->Run("home");
  }

  void Win() {
    // The bot finishes a level whose first move a dropped powerup has spoiled.
    game->Run("swipe 2,0 2,1\nplay");
    game->Until([this] { return game->CanTap("Content/Collect"); }, "the level's reward");
    game->Tap("Content/Collect");
    game->Until([this] { return game->State()["scene"] == Json("mainui"); }, "the home page");
  }

  void AwaitPopup(eGamePopups kind) {
    game->Until([kind] { return IsOnTop(kind); }, EnumName(kind));
  }

  static bool IsOnTop(eGamePopups kind) {
    const auto manager = PopupManager::Instance();
    return manager && manager->TopPopup() && manager->TopPopup()->Popup() == kind;
  }

  static UserData& Player() { return LocalDataManager::Instance().UserData(); }

  std::optional<Harness> game;

 private:
  // No match is on the board, and swapping 2,0 with 2,1 makes one of colour 0.
  static std::string LevelText() {
    std::string text = "SIZE 6/6\nLIMIT 0/6\nSTARS 1/2/3\nTARGETS ITEM1:3\nCOLOR LIMIT 6\nItem Prob Data 1,0";
    for (int weight = 1; weight < 30; ++weight) text += ",1,0";
    text += "\n";
    for (int row = 0; row < 6; ++row) text += "10 10 10 10 10 10\n";
    text += "0,0 0,0 0,1 0,2 0,3 0,4\n0,3 0,4 0,0 0,5 0,1 0,2\n";
    for (int row = 2; row < 6; ++row) {
      for (int col = 0; col < 6; ++col) text += "0," + std::to_string((col + 2 * row + 1) % 5 + 1) + " ";
      text += "\n";
    }
    return text;
  }
};

}  // namespace Quindle
