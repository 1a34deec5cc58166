// A game that plays a level made for the test, as level 2 of a player past the tutorials.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "board/cells/square.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "driver/level/level_play.h"
#include "economy/lives/lives_manager.h"
#include "level/level_manager.h"
#include "platform/data/resources.h"
#include "platform/outside/analytics.h"

namespace Quindle {

// Tests call Start to be in the level at once, or Launch and then JumpIntoLevel when something
// must be set up between the main scene and the level. Level-over events gather over the whole
// test, also across several launches.
class LevelTest : public testing::Test {
 protected:
  // Far more pieces than a few moves on 49 cells can collect, so that no win cuts a test short.
  static constexpr char OUT_OF_REACH[] = "ITEM1:900";

  // Seven by seven, in six colours. Swapping 2,0 with 2,1 matches three of colour 0, and 6,6 holds a striped piece.
  static std::string LevelText(const std::string& limit, const std::string& targets, const std::string& moreKeys = {}) {
    // The first star is cheap and the other two are far off, so a short win earns exactly one.
    std::string text = "SIZE 7/7\nLIMIT " + limit + "\nSTARS 300/100000/200000\nTARGETS " + targets +
                       "\nCOLOR LIMIT 6\nSPDeltaWin 10\nSPDeltaLoss -15\nAvailable Boosts Stripes,Hand,Rainbow\n" +
                       "Item Prob Data 1,0";
    for (int weight = 1; weight < 30; ++weight) text += ",1,0";
    // Extra keys must end with a newline of their own, since the first row of cells follows
    // directly.
    text += "\n" + moreKeys;
    for (int row = 0; row < 7; ++row) text += "10 10 10 10 10 10 10\n";
    text += "0,0 0,0 0,1 0,2 0,3 0,4 0,5\n0,3 0,4 0,0 0,5 0,1 0,2 0,3\n";
    // Colours run from 1 to 5 and shift by two per row: row 2 is 1 2 3 4 5 1 2, row 3 is 3 4 5 1 2
    // 3 4. Equal colours never touch within these rows, so they hold no match at the start.
    for (int row = 2; row < 7; ++row) {
      for (int col = 0; col < 7; ++col)
        text += row == 6 && col == 6 ? "1,0" : "0," + std::to_string((col + 2 * row + 1) % 5 + 1) + " ";
      text += "\n";
    }
    return text;
  }

  // Stops at the main scene. An empty optional overrides the level with no text at all. Options
  // passed by a test replace the defaults as a whole, so whatever it leaves out, such as offline,
  // falls back to HarnessOptions; level must be set, as it is dereferenced.
  void Launch(std::optional<std::string> levelText,
              HarnessOptions options = {.offline = true, .level = 2, .noTutorial = true}) {
    options.beforeServices = [levelText, level = *options.level] {
      Resources::Override("Levels/" + std::to_string(level), levelText);
    };
    // A caller's beforeBoot is kept and runs after the recorder is in place, whereas its
    // beforeServices would be overwritten above.
    options.beforeBoot = [this, more = options.beforeBoot] {
      Provide<IAnalytics>(std::make_unique<Recorder>(m_levelOvers));
      if (more) more();
    };
    // emplace destroys the previous game before it builds the next, so a test may launch
    // repeatedly.
    game.emplace(options);
    game->Until([this] { return game->State()["scene"] == Json("mainui"); });
    LivesManager::Init();
  }

  void Start(const std::string& levelText) {
    Launch(levelText);
    JumpIntoLevel(*game);
  }

  void Match() { game->Run("swipe 2,0 2,1"); }

  void Await(GameState state) {
    game->Until([state] { return Level().gameStatus() == state; }, EnumName(state));
  }

  static LevelManager& Level() { return CurrentLevel(); }
  static UserData& Player() { return LocalDataManager::Instance().UserData(); }
  static int Lives() { return Player().Lives().LivesCount(); }

  static int Count(ItemsTypes type) {
    return static_cast<int>(std::ranges::count_if(Level().GetSquaresArray(), [type](const Ref<Square>& square) {
      return square->item && square->item->currentType == type;
    }));
  }

  std::size_t LevelOvers() const { return m_levelOvers.size(); }

  // Whether the latest "event_level_over" has the parameter.
  bool Reported(const AnalyticsParameter& parameter) const {
    // back() on an empty list is undefined, hence the check first.
    return !m_levelOvers.empty() && std::ranges::count(m_levelOvers.back(), parameter) == 1;
  }

 private:
  class Recorder : public IAnalytics {
   public:
    explicit Recorder(std::vector<AnalyticsParameters>& levelOvers) : m_levelOvers(levelOvers) {}
    void CheckDependencies(std::function<void(DependencyStatus)> callback) override {
      callback(DependencyStatus::Available);
    }
    void FixDependencies(std::function<void()>) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
      if (name == "event_level_over") m_levelOvers.push_back(parameters);
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}

   private:
    std::vector<AnalyticsParameters>& m_levelOvers;
  };

  // Declared before the game and therefore destroyed after it: the recorder writes here by
  // reference, and may still do so while the game shuts down.
  std::vector<AnalyticsParameters> m_levelOvers;

 protected:
  std::optional<Harness> game;
};

}  // namespace Quindle
