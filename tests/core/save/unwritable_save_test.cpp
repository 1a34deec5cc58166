// A save that cannot be written: the progress stays in memory, the player is told once, and it is written when it can.
#include <gtest/gtest.h>

#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/save/save_file.h"
#include "driver/harness.h"
#include "platform/data/files.h"

namespace Quindle {
namespace {

constexpr const char* NOTICE = "Your progress cannot be saved on this device. It is kept, and saving is tried again.";

UserData& Player() { return LocalDataManager::Instance().UserData(); }

int SavedCoins() {
  for (const DataItem& entry : SaveFile().Read()) {
    if (entry.DataKey == "CoinsCount") return std::stoi(entry.DataValue.value_or(""));
  }
  return 0;
}

void BreakTheSave(bool broken) {
  Files::SetFaultHook([broken](FileStep step, std::string_view path) {
    return broken && step == FileStep::Create && path == SaveFile::NAME;
  });
}

TEST(UnwritableSave, ShowsTheNoticeOnceKeepsTheProgressAndWritesItWhenItCan) {
  Harness game({.noTutorial = true});
  game.Run("home");
  Player().AddCoins(10);
  CustomDataManager::Instance()->SyncPendingData();
  const int coins = Player().CoinsCount();
  ASSERT_EQ(SavedCoins(), coins);

  BreakTheSave(true);
  Player().AddCoins(25);
  CustomDataManager::Instance()->SyncPendingData();
  EXPECT_TRUE(game.WaitFor([&] { return game.IsShown(NOTICE); }, 1));
  EXPECT_EQ(SavedCoins(), coins);
  // It goes; the attempts that follow fail too, and say nothing more.
  EXPECT_TRUE(game.WaitFor([&] { return !game.IsShown(NOTICE); }, CustomDataManager::WRITE_RETRY_SECONDS));
  EXPECT_FALSE(game.WaitFor([&] { return game.IsShown(NOTICE); }, 3 * CustomDataManager::WRITE_RETRY_SECONDS));
  EXPECT_TRUE(CustomDataManager::Instance()->IsWriteFailing());
  EXPECT_EQ(Player().CoinsCount(), coins + 25);

  BreakTheSave(false);
  game.Wait(CustomDataManager::WRITE_RETRY_SECONDS);
  EXPECT_FALSE(CustomDataManager::Instance()->IsWriteFailing());
  EXPECT_EQ(SavedCoins(), coins + 25);

  // Quitting makes one last attempt, which is the one that succeeds here.
  BreakTheSave(true);
  Player().AddCoins(5);
  CustomDataManager::Instance()->SyncPendingData();
  game.Wait(CustomDataManager::WRITE_RETRY_SECONDS + 1);
  EXPECT_EQ(SavedCoins(), coins + 25);
  BreakTheSave(false);
  game.Restart();
  EXPECT_EQ(Player().CoinsCount(), coins + 30);
}

}  // namespace
}  // namespace Quindle
