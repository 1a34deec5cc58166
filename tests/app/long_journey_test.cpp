/*
 * Plays one game from an empty folder to a clan, with a fixed seed and one harness for the whole
 * journey. The fixture's helpers play a level, read whether it was won or lost, pay to continue
 * the first loss and claim a quest. They share the attempt count and the two flags for a continued
 * and an abandoned level, so their order matters. The test strings them together with purchases, a
 * day's jump of the clock and restarts, and at last compares the state across a restart.
 */
#include <gtest/gtest.h>

#include "core/player/player.h"
#include "driver/level/level_play.h"
#include "platform/data/files.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

// One player's first days, by taps alone. The bot's losses come when they come, so the player goes on past the last
// level until one has been continued and one given up.
class LongJourney : public testing::Test {
 protected:
  static int Level() { return Player().CurrentMatchThreeLevel(); }
  static int Coins() { return Player().CoinsCount(); }

  // A lost level leaves the number as it was and is simply played again. The limit in PlayOnce is
  // what ends a loop that makes no progress.
  void PlayUpTo(int level) {
    while (Level() < level) PlayOnce();
  }

  void PlayOnce() {
    // The count runs over the whole test, not over one level: the 71st attempt throws.
    if (++attempts > 70) throw Failure("stuck at level " + std::to_string(Level()));
    if (game.State()["lives"].AsInt() == 0) game.Run("clock 3600\nhome");
    const int level = Level();
    game.Run("enter");
    PlayLevel(game, attempts);
    // Only the first loss is continued. The result is then asked for again, because the continued
    // level can be lost too.
    if (Lost() && !continued) Continue();
    const bool lost = Lost();
    gaveUp |= lost;
    game.Run("home");
    EXPECT_EQ(Level(), lost ? level : level + 1);
  }

  // Waits until the level offers either its reward or a paid continue, and takes the continue
  // button as the mark of a loss.
  bool Lost() {
    game.Until([this] { return game.CanTap("Content/Collect") || game.CanTap("Coins/Continue"); }, "the level's end");
    return game.CanTap("Coins/Continue");
  }

  void Continue() {
    const int before = Coins();
    game.Run("tap Coins/Continue\nsettle\nexpect gameState Playing");
    EXPECT_LT(Coins(), before);
    continued = true;
    PlayLevel(game, attempts);
  }

  // Opens the quests twice with a visit home between, then claims if a reward is ready. Success is
  // judged by the coins having grown, so it returns false when there was nothing to claim.
  bool ClaimQuest() {
    game.Run("tap InboxTab\ntap QuestsTab\nwait 1\nhome\ntap InboxTab\ntap QuestsTab\nwait 1");
    const int before = Coins();
    if (game.IsShown("QuestReward/Ready")) game.Run("tap QuestReward/Ready\nwait 3");
    game.Run("home");
    return Coins() > before;
  }

  Harness game{{.seed = 3}};
  int attempts = 0;
  bool continued = false;
  bool gaveUp = false;
};

TEST_F(LongJourney, FromAnEmptyFolderThroughTwentyLevelsToAClan) {
  game.Run(ReadWholeFile("tests/journeys/new_player.txt").value());
  game.Run("play\nhome");

  int before = Coins();
  game.Run("tap GemsPanel\nwait 1\ntap coins_700/Buy\nuntil ConfirmPurchase\ntap ConfirmPurchase\nwait 3\nhome");
  EXPECT_EQ(Coins(), before + 700);
  PlayUpTo(16);

  before = Coins();
  game.Run("until FreeCoinsIcon\ntap FreeCoinsIcon\nwait 15\nhome");
  EXPECT_GT(Coins(), before);

  game.Run("clock 86400\nrestart\nhome\nexpect level 16\nexpect lives 5");
  game.Run(R"(tap ClanTab
    wait 2
    home
    tap ClanTab
    tap CreateTab
    tap ClanNameField
    type Night Owls
    submit
    tap CreateClan
    until ChatPanel
    home)");
  PlayUpTo(21);

  // Goes on until a quest has paid and a level has been given up. Once quest is true the || keeps
  // ClaimQuest from running again. A level counts as given up only after one has been continued,
  // so the check below must hold when the loop ends.
  for (bool quest = ClaimQuest(); !quest || !gaveUp; quest = quest || ClaimQuest()) PlayOnce();
  EXPECT_TRUE(continued);

  // Taken before the restart, to be compared with what was read back from the save.
  const Json state = game.State();
  game.Run("restart\nhome");
  for (const char* key : {"level", "coins", "boosters"}) EXPECT_EQ(game.State()[key], state[key]) << key;
  EXPECT_TRUE(ClanManager::Instance().MyClan());
}

}  // namespace
}  // namespace Quindle
