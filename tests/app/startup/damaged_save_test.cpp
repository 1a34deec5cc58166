// A save whose values cannot be: each such entry reads as its default, and everything else that the save holds stays.
#include <gtest/gtest.h>

#include "core/player/local_data_manager.h"
#include "core/save/save_file.h"
#include "driver/harness.h"

namespace Quindle {
namespace {

// One key of the save and the impossible text that it is given. Each test case damages a single
// entry.
struct DamagedEntry {
  const char* key;
  const char* text;
};

// GoogleTest finds this by its name and argument type, and a failing case then prints as
// "CoinsCount = -63" rather than as raw bytes.
void PrintTo(const DamagedEntry& entry, std::ostream* out) { *out << entry.key << " = " << entry.text; }

class DamagedSave : public testing::TestWithParam<DamagedEntry> {};

INSTANTIATE_TEST_SUITE_P(OutOfRange, DamagedSave,
                         testing::Values(DamagedEntry{"CurrentMatchThreeLevel", "0"},
                                         DamagedEntry{"CurrentMatchThreeLevel", "-5"},
                                         DamagedEntry{"CoinsCount", "-63"}, DamagedEntry{"LivesCount", "-2"},
                                         DamagedEntry{"Hand", "-1"}, DamagedEntry{"Rainbow", "-40"}),
                         [](const auto& info) {
                           // The index keeps the names apart where a key comes twice:
                           // CurrentMatchThreeLevel_0 and CurrentMatchThreeLevel_1.
                           return std::string(info.param.key) + "_" + std::to_string(info.index);
                         });

TEST_P(DamagedSave, GivesAPlayableGameWithEveryOtherValueKept) {
  // Every value here differs from its default below, so an entry that was wrongly reset cannot
  // pass for one that was kept.
  const std::vector<std::pair<std::string, std::string>> kept = {{"CurrentMatchThreeLevel", "4"},
                                                                 {"CoinsCount", "320"},
                                                                 {"LivesCount", "3"},
                                                                 {"Hand", "7"},
                                                                 {"Rainbow", "1"},
                                                                 {"TotalStars", "9"}};
  // Looked up only for the damaged key. TotalStars has no entry because no case damages it; a new
  // case that did would need one, or at() throws.
  const std::map<std::string, std::string> defaults = {
      {"CurrentMatchThreeLevel", "1"}, {"CoinsCount", "150"}, {"LivesCount", "5"}, {"Hand", "3"}, {"Rainbow", "2"}};

  // Into the save of a player who has played before.
  bool hasPlayed = false;
  // Runs at each start, before the services do, so the game loads what is written here. The first
  // start returns at once, and the restart finds the flag set and has its save rewritten.
  Harness game({.noTutorial = true, .beforeServices = [&] {
                  if (!hasPlayed) return;
                  SaveFile file;
                  std::vector<DataItem> save = file.Read();
                  for (const auto& [key, value] : kept) {
                    // The old entry goes first, so that the key is in the save once and it is
                    // clear which value the game reads.
                    std::erase_if(save, [&](const DataItem& entry) { return entry.DataKey == key; });
                    save.push_back({key, key == GetParam().key ? GetParam().text : value, true});
                  }
                  file.Write(save);
                }});
  // Reaching home makes this a player with a save of their own, into which the values are then
  // put.
  game.Run("home");
  hasPlayed = true;
  game.Restart();
  UserData& player = LocalDataManager::Instance().UserData();
  const std::map<std::string, int> read = {{"CurrentMatchThreeLevel", player.CurrentMatchThreeLevel()},
                                           {"CoinsCount", player.CoinsCount()},
                                           {"LivesCount", player.Lives().LivesCount()},
                                           {"Hand", player.BoosterQuantity(BoostType::Hand)},
                                           {"Rainbow", player.BoosterQuantity(BoostType::Rainbow)},
                                           {"TotalStars", player.TotalStars()}};
  for (const auto& [key, value] : kept) {
    // In the case of CoinsCount with -63, the coins must read 150, while the level still reads 4,
    // the lives 3 and the stars 9.
    EXPECT_EQ(std::to_string(read.at(key)), key == GetParam().key ? defaults.at(key) : value) << key;
  }

  // Right numbers are not enough: the level must also open and be playable from such a save.
  game.Run("enter\nexpect gameState Playing");
}

}  // namespace
}  // namespace Quindle
