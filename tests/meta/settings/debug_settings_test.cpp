// The testers' tools that a development build adds to the settings.

#include <gtest/gtest.h>

#include "core/account/server_time.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "platform/render/camera.h"
#include "platform/time/wall_clock.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

class DebugSettings : public MetaTest {
 protected:
  void SetUp() override {
    // The flag is set through the launch options, so it is already on when the services start.
    game.emplace(HarnessOptions{
        .level = 7, .noTutorial = true, .beforeServices = [] { BuildSettings::Instance().development = true; }});
    // The tools stand at the end of the list.
    game->Run("home\ntap SettingsButton\nwait 1\ndrag 270,700 270,300\nuntil ServerTimePanel");
  }

  // The tap lands at nine tenths of the field's width. Twelve backspaces then clear the old entry,
  // so a longer one would keep its beginning, and the newline submits the new text.
  void Enter(std::string_view field, std::string_view text) {
    // Past the end of the entry, so that the caret is there.
    const Rect box = Sight::Find(std::string(field) + "/Field").at(0)->WorldRect();
    game->TapAt(Camera::WorldToScreen(box.Center() + Vec2(box.Size().x * 0.4f, 0)));
    game->Type(std::string(12, '\b') + std::string(text) + "\n");
    game->Wait(0.5);
  }

  // The two clocks are read at slightly different instants, so compare the result with a
  // tolerance.
  static double HoursAhead() { return (ServerTime::Instance()->GetServerUTCTime() - WallClock::UtcNow()).TotalHours(); }
};

TEST_F(DebugSettings, LevelSetAndClockOffsetTakeWholeNumbersOnly) {
  EXPECT_EQ(TextOf("CheatPanel/Value"), "7");
  game->Until([] { return TextOf("ServerTimePanel/Value") == "0"; }, "the backend's offset");

  Enter("CheatPanel", "12");
  // Words are refused, and the 12 stands.
  Enter("CheatPanel", "twelve");
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 12);
  EXPECT_EQ(TextOf("CheatPanel/Value"), "12");

  game->Run("tap SetB");
  EXPECT_EQ(Prefs::GetInt("LevelSet"), 1) << "only the toggle turned on writes";
  game->Run("tap SetA");
  EXPECT_EQ(Prefs::GetInt("LevelSet"), 0);

  EXPECT_NEAR(HoursAhead(), 0, 0.1);
  // The offset is entered in minutes: 120 puts the server clock two hours ahead.
  Enter("ServerTimePanel", "120");
  game->Until([] { return TextOf("ServerTimePanel/Value") == "120"; }, "the new offset");
  game->Until([] { return HoursAhead() > 1.9; }, "the shifted server clock");
  // If the fraction were cut down to 1, the lead would fall back to about a minute.
  Enter("ServerTimePanel", "1.5");
  EXPECT_EQ(TextOf("ServerTimePanel/Value"), "120");
  EXPECT_NEAR(HoursAhead(), 2, 0.1);
}

}  // namespace
}  // namespace Quindle
