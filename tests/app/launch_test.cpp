/*
 * Starts the game through the harness under awkward conditions and checks what it refuses, what a
 * restart keeps and how a failed step reports itself. Most tests expect an exception and match
 * fragments of its message through one shared matcher, so the wording of the driver's errors is
 * part of what is tested here. Several tests skip the boot and build their own nodes, which leaves
 * the screen to them alone. The others boot to a chosen level and look at the player's state or at
 * the way home.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/player/local_data_manager.h"
#include "driver/harness.h"
#include "driver/temporary_folder.h"
#include "platform/base/log.h"
#include "platform/data/prefs.h"
#include "platform/device/data_folder_lock.h"
#include "platform/device/device.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace Quindle {
namespace {

// Matches a callable that throws std::runtime_error with the fragment anywhere in its message.
// Another exception type, or none, fails the match.
auto FailsWith(const std::string& fragment) {
  return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fragment));
}

TEST(Launching, RefusesAFolderThatIsInUseOrCannotBeWritten) {
  const TemporaryFolder folder;
  // Held to the end of the test, so the first harness meets a folder that is already locked.
  const DataFolderLock otherCopy(folder.Path());
  EXPECT_THAT([&] { Harness game({.dataFolder = folder.Path()}); }, FailsWith("another copy"));
  // /dev/null is not a directory, so no folder can be made under it, whatever rights the test runs
  // with.
  EXPECT_THAT([&] { Harness game({.dataFolder = "/dev/null/data"}); }, FailsWith("cannot write"));
}

TEST(Launching, ARestartKeepsTheFolderAndTheClockAndNothingElse) {
  std::string id;
  {
    Harness game({.now = "2026-05-01T08:00:00", .boot = false});
    id = Device::Instance().Id();
    Prefs::SetInt("kept", 7);
    // The reference turns false once its node is destroyed. KeepAlive is called on it first, so
    // the check shows that a restart clears even such nodes.
    const Ref<Node> node = Node::Create("Old").SetActive(true);
    node->KeepAlive();
    // An hour on from 08:00 gives the 09:00 expected below, so the restart must not set the clock
    // back to the harness's starting time.
    game.Run("clock 3600\nrestart");
    EXPECT_FALSE(node);
    EXPECT_EQ(Prefs::GetInt("kept"), 7);
    EXPECT_EQ(Device::Instance().Id(), id);
    EXPECT_EQ(WallClock::UtcNow().ToString(), "2026-05-01T09:00:00");
  }
  // The first harness has ended, and this one names no folder either, so a different device id
  // shows that the two did not share one.
  const Harness another({.boot = false});
  EXPECT_NE(Device::Instance().Id(), id);
}

TEST(Driving, AFailureNamesTheSeedAndTheStep) {
  Harness game({.seed = 42, .boot = false});
  EXPECT_THAT([&] { game.Run("wait 0.1\n\nexpect level 9"); }, FailsWith("seed 42, line 3, `expect level 9`"));
  EXPECT_THAT([&] { game.Run("dance"); }, FailsWith("no such step"));

  // An announced error lets the next step pass. An unannounced one does not throw where it is
  // logged but at the step after it.
  game.ExpectError("foreseen");
  Log::Error("a foreseen fault");
  game.Step();
  Log::Error("a surprise");
  EXPECT_THAT([&] { game.Step(); }, FailsWith("a surprise"));
}

TEST(Driving, ATapFailsOnWhatIsCoveredOrOffScreen) {
  Harness game({.boot = false});
  Node& canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  Node& button = canvas.AddChild("Go").SetSize({200, 100});
  int clicks = 0;
  button.Add<Button>().onClick.Add(button, [&] { ++clicks; });
  game.Tap("Canvas/Go");
  EXPECT_EQ(clicks, 1);

  Node& cover = canvas.AddChild("Cover").Stretch();
  // The pointer target is what makes the cover take the tap in place of the button beneath it.
  cover.Add<PointerTarget>();
  EXPECT_THAT([&] { game.Tap("Go"); }, FailsWith("covered by Canvas/Cover"));
  // With the cover out of the way, only the button's position can make the next tap fail.
  cover.SetActive(false);
  button.SetAnchoredPosition({2000, 0});
  EXPECT_THAT([&] { game.Tap("Go"); }, FailsWith("not on screen"));
  EXPECT_EQ(clicks, 1);
}

TEST(Driving, ALevelBringsTheFirstRunTutorialAsFarAsWinningEveryLevelBeforeIt) {
  struct Case {
    int level;
    bool fromStart;
    int stagesPassed;
    bool running;
  };
  // Each level passed counts one stage, up to three: level 3 has 2 behind it and is still in the
  // tutorial, while levels 4 and 60 both have 3 and are done. The last case asks for the tutorial
  // from the start, so level 24 has 0 stages passed and the tutorial running.
  for (const Case& c : {Case{1, false, 0, true}, Case{2, false, 1, true}, Case{3, false, 2, true},
                        Case{4, false, 3, false}, Case{60, false, 3, false}, Case{24, true, 0, true}}) {
    SCOPED_TRACE(c.level);
    Harness game({.offline = true, .level = c.level, .tutorialFromStart = c.fromStart});
    // The start may stop at the play button or go straight to the main screens, depending on the
    // case, so either ends the wait.
    game.Until([&] { return game.CanTap("playBtn") || game.State()["scene"] == Json("mainui"); }, "the start-up");
    UserData& player = LocalDataManager::Instance().UserData();
    EXPECT_EQ(player.CurrentMatchThreeLevel(), c.level);
    EXPECT_EQ(player.FtueStagesCompleted(), c.stagesPassed);
    EXPECT_EQ(player.IsFtueRunning(), c.running);
  }
}

// A veil over the level takes every tap, and the back key only opens and closes the pause menu under it.
TEST(Driving, HomeFailsWhereAPersonWouldBeStuckAndSaysWhatItSawAndTried) {
  Harness game({.level = 2, .noTutorial = true});
  game.Run("enter");
  Node& veil = Node::Create("Veil");
  veil.Add<Canvas>();
  veil.SetSorting(Layer::System);
  veil.AddChild("Cover").Stretch().Add<PointerTarget>();
  EXPECT_THAT([&] { game.Run("home"); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                             testing::HasSubstr("found no way home: the screen shows scene game"),
                                             testing::HasSubstr("in reach Veil/Cover;"), testing::HasSubstr("back"),
                                             testing::HasSubstr("swipe to the left (no change)"))));
  // After the failed search the game is still in level 2.
  EXPECT_EQ(game.State()["level"], Json(2));
}

}  // namespace
}  // namespace Quindle
