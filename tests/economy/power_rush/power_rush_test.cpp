/*
 * Follows the power rush event from the choice in its calendar to its popup. The calendar is
 * tested as a plain function; the other tests run the game, where the event manager holds the tier
 * and the running event, and levels, badge and popup show it. Some tests win levels to raise the
 * tier, others set it with ChangeTier. The popup tests then read the bar before and after its
 * rise.
 */
#include "board/cells/square.h"
#include "board/pieces/item.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/util/time_stamps.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "economy/power_rush/power_rush_popup.h"
#include "level/level_manager.h"
#include "platform/data/format.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/slider.h"
#include "social/sign_in/account_switch.h"
#include "support/live_events_test.h"

namespace Quindle {
namespace {

using enum eGamePopups;

TEST(PowerRushCalendar, ChoosesTheFirstEventThatCoversTheDayAndHasNotEnded) {
  // The order matters, since the first match wins. "long" runs over the weekend, from Friday to
  // Monday. "thursday" is not accepted as a day name, and reaching it ends the search: on Thursday
  // 12 March nothing is chosen, though the entry after it would fit.
  const std::vector<PowerRushSingleEvent> calendar{{.Id = "long", .StartDay = "Friday", .EndDay = "Monday"},
                                                   {.Id = "early", .StartDay = "Monday", .EndDay = "Tuesday"},
                                                   {.Id = "day", .StartDay = "Wednesday", .EndDay = "Wednesday"},
                                                   {.Id = "typo", .StartDay = "thursday", .EndDay = "Thursday"},
                                                   {.Id = "unreached", .StartDay = "Thursday", .EndDay = "Thursday"}};
  const struct {
    DateTime now;
    const char* id;
    // Events end at 23:59:59 of their last day, and that second no longer belongs to them: on
    // Monday 9 March "long" gives way to "early" there. The number in the id is that of the start
    // day, Friday 5 or Monday 1.
    int lastDay;
  } cases[] = {{{2026, 3, 7, 9}, "long5", 9},
               {{2026, 3, 9, 23, 59, 58}, "long5", 9},
               {{2026, 3, 9, 23, 59, 59}, "early1", 10},
               {{2026, 3, 11}, "day3", 11}};
  for (const auto& [now, id, lastDay] : cases) {
    const auto event = ChoosePowerRushEvent(calendar, now).value();
    EXPECT_EQ(event.EventUniqueId, id);
    EXPECT_EQ(Util::ParseFileTime(event.EndTime), DateTime(2026, 3, lastDay, 23, 59, 59)) << id;
  }
  EXPECT_FALSE(ChoosePowerRushEvent(calendar, {2026, 3, 12}));
}

class PowerRush : public LiveEventsTest {
 protected:
  static int Tier() { return PowerRushEventManager::CurrentTier(); }
  // Needs a running event; the pointers are followed without a check.
  static std::string EventId() { return PowerRushEventManager::Running()->EventData()->EventId; }
  static int PowerupsOnBoard() {
    return static_cast<int>(std::ranges::count_if(CurrentLevel().GetSquaresArray(), [](const Ref<Square>& square) {
      // A square can be without an item, so that is tested before the type is read.
      return square->item && square->item->currentType != ItemsTypes::NONE;
    }));
  }
};

TEST_F(PowerRush, WinsInARowRaiseTheBadgeAndFillThePlaneAndQuittingWarnsAndResets) {
  Launch();
  // Each pass enters with as many wins in a row as its number, finds that many powerups on the
  // board and leaves with one win more.
  for (int tier = 0; tier < 3; ++tier) {
    game->Run("enter\nwait 6");
    EXPECT_EQ(Tier(), 0) << "the tier is at stake during the level";
    EXPECT_EQ(PowerupsOnBoard(), tier);
    Win();
    EXPECT_EQ(Tier(), tier + 1);
    game->Until(Format("TierImage/Tier{0}", tier + 1));
    game->Run("home");
  }

  game->Run("enter\nwait 6\ntap BottomBar/Pause\ntap Content/Exit");
  EXPECT_EQ(PowerupsOnBoard(), 3);
  AwaitPopup(POWERRUSH_WARNING);
  // Backing out of the warning returns to the pause, and the level can go on. Only QuitLevel, in
  // the next script, costs the tier.
  game->Run("back\nwait 1\nexpect gameState Pause\ntap PlayOn\nwait 1\nexpect gameState Playing");
  game->Run("tap BottomBar/Pause\ntap Content/Exit\nuntil QuitLevel\ntap QuitLevel\nhome");
  EXPECT_EQ(Tier(), 0);
  EXPECT_FALSE(game->IsShown("TierImage"));
}

TEST_F(PowerRush, MidnightOnTheServerStartsTheNextEventOnceThoughTheDeviceLagsBehind) {
  // Starts on a Thursday, 30 s before midnight, so the event changes while the test waits.
  Launch({.now = "2026-03-05T23:59:30", .zone = "-08:00"});
  PowerRushEventManager::Instance()->ChangeTier(2);
  ASSERT_EQ(EventId(), "weekday_rush");
  // Sets the device's clock back five hours. An event that followed it would not change within the
  // wait.
  WallClock::Advance(TimeSpan::FromHours(-5));

  AwaitPopup(POWER_RUSH_EVENT);
  EXPECT_EQ(EventId(), "weekend_rush");
  EXPECT_EQ(Tier(), 0);
  game->Run("back\nwait 3");
  // The announcement has been closed, and three seconds later no popup may have opened again.
  EXPECT_FALSE(PopupManager::Instance()->IsPopupOpenedOrOpening());
}

// Its popup would lie under the tutorial's step, and neither could go on; it waits for the next arrival instead.
TEST(PowerRushAnnouncement, WaitsForTheTutorialToEnd) {
  Harness game({.now = "2026-03-05T23:59:30", .level = 26, .tutorialFromStart = true});
  game.Until("Tutorial/DarkLayer");
  ASSERT_FALSE(MetaIngameDataBridge::Instance().PowerRushOpenPopup);
  // 40 s reach past the midnight that was 30 s away. The event has changed by then, but its popup
  // is only noted in the bridge.
  game.Wait(40);
  EXPECT_EQ(PowerRushEventManager::Running()->EventData()->EventId, "weekend_rush");
  EXPECT_TRUE(MetaIngameDataBridge::Instance().PowerRushOpenPopup);
}

TEST_F(PowerRush, TheUnlockingWinStartsTheEventButDoesNotCountForIt) {
  Launch({.level = 16});
  EXPECT_FALSE(game->IsShown("PowerRushButton"));
  OpenPopup(POWER_RUSH_EVENT, {true});
  game->Run("wait 1\nenter");
  Win();
  AwaitPopup(POWER_RUSH_EVENT);
  EXPECT_TRUE(PowerRushEventManager::Running());
  EXPECT_EQ(Tier(), 0);
}

TEST_F(PowerRush, TheTierOutlastsARestartButNotThePlayer) {
  Launch();
  // The badge has no image beyond the third, so tier 5 still shows Tier3 after the restart.
  PowerRushEventManager::Instance()->ChangeTier(5);
  game->Run("restart\nhome");
  EXPECT_TRUE(game->IsShown("TierImage/Tier3"));

  // Signing out must remove both the running manager and its stored data, or the next player would
  // take over the tier.
  SignOutAndReset();
  game->Step();
  EXPECT_FALSE(PowerRushEventManager::Instance());
  EXPECT_FALSE(Prefs::HasKey(PowerRushEventManager::LOCAL_DATA_KEY));
}

TEST_F(PowerRush, ThePopupShowsTheNewTierRiseAndCannotBeClosedBeforeItHas) {
  Launch();
  PowerRushEventManager::Instance()->ChangeTier(2);
  const auto bar = [] { return Node::FindActive("TierBar")->Get<Slider>()->Value(); };
  const auto lit = [this](int tier) { return game->IsShown(Format("Tier{0}/Selected", tier)); };

  OpenPopup(POWER_RUSH_EVENT, {true});
  game->Until("TierBar");
  // At tier 2 the bar starts on the first tier's mark, at index 0, and rises to the second, at
  // index 1.
  EXPECT_FLOAT_EQ(bar(), PowerRushPopup::sliderTierValue[0]);
  EXPECT_TRUE(lit(1));
  // Tapped while the bar is still rising: the popup has to stay open. Once the bar has arrived,
  // Back closes it.
  PowerRushPopup::Instance()->OnDarkLayerClicked();
  game->Wait(1.5);
  AwaitPopup(POWER_RUSH_EVENT);
  EXPECT_FLOAT_EQ(bar(), PowerRushPopup::sliderTierValue[1]);
  EXPECT_TRUE(lit(2));
  EXPECT_FALSE(lit(1));
  EXPECT_FALSE(lit(3));
  game->Back();
  game->Until([] { return !Node::FindActive("TierBar"); }, "the popup to close");
}

TEST_F(PowerRush, TheTierChangeRaisesTheBarToTheTiersMarkAndFromTierZeroToTheFirst) {
  const auto& marks = PowerRushPopup::sliderTierValue;
  const struct {
    int tier;
    float from, to;
    int lit;  // 0 for none
  } CASES[] = {{0, 0, marks[0], 0}, {1, 0, marks[0], 1}, {3, marks[1], marks[2], 3}};
  Launch();
  const auto bar = [] { return Node::FindActive("TierBar")->Get<Slider>()->Value(); };
  for (const auto& [tier, from, to, lit] : CASES) {
    SCOPED_TRACE(tier);
    PowerRushEventManager::Instance()->ChangeTier(tier);
    OpenPopup(POWER_RUSH_EVENT, {true});
    game->Until("TierBar");
    EXPECT_FLOAT_EQ(bar(), from);
    game->Wait(1.5);
    EXPECT_FLOAT_EQ(bar(), to);
    for (int each = 1; each <= 3; ++each)
      EXPECT_EQ(game->IsShown(Format("Tier{0}/Selected", each)), each == lit) << each;
    game->Back();
    // Waits until the bar is gone, so that the next pass finds the bar of its own popup and not
    // the one that is closing.
    game->Until([] { return !Node::FindActive("TierBar"); }, "the popup to close");
  }
}

}  // namespace
}  // namespace Quindle
