/*
 * Checks date conversion, exact pattern parsing and a settable wall clock whose zone shifts local
 * time while its UTC time runs on.
 */
#include "platform/time/date_time.h"

#include <limits>

#include "platform/time/wall_clock.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

TEST(DateTime, ConvertsExactlyBetweenItsScales) {
  // Both scales count steps of 100 ns: 719,162 days from year 1 and 134,774 days from 1601, times
  // 864,000,000,000 a day.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::UnixEpoch().ToFileTime(), 116'444'736'000'000'000);
  const DateTime time = DateTime::FromUnixMilliseconds(1'709'210'096'789);
  EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 12:34:56.789");
  EXPECT_EQ(time.ToUnixMilliseconds(), 1'709'210'096'789);
  EXPECT_EQ(time.DayOfWeek(), Weekday::Thursday);
  // The largest file time lies far past year 9999, so the result is held at the last year.
  EXPECT_EQ(DateTime::FromFileTime(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
}

TEST(DateTime, ReadsOnlyWhatFitsThePattern) {
  constexpr const char* PATTERN = "MM-dd-yyyy h:mm:ss tt";
  // Hours 0 and 12 both print as 12, so only the tt part tells them apart when read back.
  for (const int hour : {0, 9, 12, 23}) {
    const DateTime time(2026, 3, 1, hour, 5, 9);
    EXPECT_EQ(DateTime::ParseExact(time.ToString(PATTERN), PATTERN), time);
  }
  EXPECT_EQ(DateTime::ParseExact("2026-03-01T09:30Z", "yyyy-MM-dd'T'HH:mm'Z'"), DateTime(2026, 3, 1, 9, 30));
  for (const char* text : {"", "2026-02-29", "2026-3-01", "2026-03-01T24:00", "2026-03-01 soon"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

using WallClockTest = EngineTest;

TEST_F(WallClockTest, FollowsItsZoneIntoSummerTime) {
  WallClock::Set(DateTime(2026, 3, 29, 0, 30));
  ASSERT_TRUE(WallClock::SetZone("Europe/Berlin"));
  EXPECT_EQ(WallClock::Now(), DateTime(2026, 3, 29, 1, 30));
  // Berlin leaps from 2:00 to 3:00 at 01:00 UTC, so an hour after 00:30 UTC the clock reads 3:30,
  // not 2:30.
  WallClock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(WallClock::Now(), DateTime(2026, 3, 29, 3, 30));
  EXPECT_EQ(WallClock::ToUtc(WallClock::Now()), WallClock::UtcNow());
  EXPECT_FALSE(WallClock::SetZone("Nowhere/Land"));
  ASSERT_TRUE(WallClock::SetZone("-05:30"));
  EXPECT_EQ(WallClock::Now(), DateTime(2026, 3, 28, 20, 0));
}

}  // namespace
}  // namespace Quindle
