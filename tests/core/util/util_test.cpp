/*
 * Compares the results of the free helper functions with tables of worked inputs: durations and
 * numbers as text, conversion curves, mail addresses, week numbers, versions, level text, curves
 * and weighted draws. Two checks need more than a table: the mail matcher is also held against a
 * regular expression, and the debug lines are caught by a log hook. The week and draw tests build
 * an Engine before they call the helpers.
 */
#include "core/util/util.h"

#include <glm/gtc/quaternion.hpp>
#include <regex>

#include "core/util/rotation.h"
#include "core/util/utility.h"
#include "core/vocabulary/level_text_keys.h"
#include "platform/scene/engine.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

using namespace Utility;
using Util::ConvertSecondsToReadableTime;

TEST(Utilities, DurationsAndNumbersAsText) {
  // The rows sit on the edges of the formats. Without seconds, 3599 rounds up to 60m and 0 still
  // gives 01m, while FormatTimeToRound takes 7199 down to 1h. 999'999 with one decimal rounds
  // within its unit to 1000.0K and does not move on to M. In the short form 3605 gives 1h, without
  // its 5 seconds.
  const std::pair<std::string, const char*> cases[] = {
      {FormatTime(-5), "-05s"},
      {FormatTime(60), "01m 00s"},
      {FormatTime(86399), "23h 59m"},
      {FormatTime(90061), "1d 01h"},
      {FormatTime(0, false), "01m"},
      {FormatTime(3599, false), "60m"},
      {FormatTimeToRound(7199), "1h"},
      {FormatNumber(1234, 2), "1.23K"},
      {FormatNumber(999'999, 1), "1000.0K"},
      {FormatNumber(std::int64_t{2'000'000'000}, 2), "2.00B"},
      {FormatNumber(1234, 3), "1234"},
      {FormatNumber(1234, 0), "1K"},
      {FormatNumber(std::int64_t{1'500'000}, 1), "1.5M"},
      {FormatNumber(12.5f, 0), "12.5"},
      {ConvertSecondsToReadableTime(0), "0 sec"},
      {ConvertSecondsToReadableTime(3725), "1 hour 2 mins"},
      {ConvertSecondsToReadableTime(3605, true), "1h"},
      {ConvertSecondsToReadableTime(1799, true), "29m 59s"},
      {ConvertSecondsToReadableTime(2'592'000), "1 month"},
      {ConvertSecondsToReadableTime(3725, false, true), "0 year 0 month 0 day 1 hour 2 mins 5 secs "},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Utilities, ConversionCurves) {
  // The curves are not linear: 86400 is twelve times 7200, yet it gives 941 and not 12 * 85 =
  // 1020. A negative cost gives 0, and half a point of health still takes 1.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {TimeToGold(0), 0},      {TimeToGold(30), 1},        {TimeToGold(7200), 85},  {TimeToGold(86400), 941},
      {CashToGold(50'000), 1}, {CashToGold(1'000'000), 9}, {CashCostToTime(-1), 0}, {CashCostToTime(2'000'000), 338},
      {HealthToTime(0.5f), 1}, {HealthToTime(5000), 400},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(value, expected);
}

TEST(Utilities, MailAddresses) {
  for (const char* good : {"a@bc.de", "first.last-x@mail.example.community"}) EXPECT_TRUE(IsValidEmail(good)) << good;
  for (const char* bad : {"", ".a@bc.de", "a.@bc.de", "a@bc-.de", "a@b.de", "a@bc.d", "a@bc.abcdefghij", "a@bc"}) {
    EXPECT_FALSE(IsValidEmail(bad)) << bad;
  }

  // The matcher by hand agrees with the expression that it replaces, on plain letters.
  const std::regex expression(
      R"(^([0-9a-zA-Z]([-\.\w]*[0-9a-zA-Z])*@([0-9a-zA-Z][-\w]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9})$)");
  // The rows carry no expected value, because the expression decides it; a new address can be
  // added without working out the answer.
  for (const char* address :
       {"a@bc.de", "a_b@c_d.ef", "a..b@cd.ef", "a-@cd.ef", "ab@c-d.e-f.gh", "ab@-cd.ef", "ab@cd.e1", "a@@cd.ef",
        "a b@cd.ef", "a@cd.ef.", "a@cd..ef", "9@99.abcdefghi", "_a@cd.ef", "a@cd.ef@gh.ij", "a@c_.ef"}) {
    EXPECT_EQ(IsValidEmail(address), std::regex_match(address, expression)) << address;
  }
  // The expression would take exponential time on this.
  EXPECT_FALSE(IsValidEmail(std::string(5000, 'a') + "-"));
}

TEST(Utilities, DebugLinesSkipAnEmptyText) {
  // Declared before the hook, so that it outlives the lambda that writes to it.
  std::vector<std::pair<Log::Level, std::string>> lines;
  const Log::Hook hook([&](Log::Level level, std::string_view text) { lines.emplace_back(level, text); });
  Util::Editor_Log("");
  Util::Editor_LogWarning("careful");
  Util::Editor_LogError("");
  Util::Editor_Log("note");
  EXPECT_EQ(lines, (std::vector<std::pair<Log::Level, std::string>>{{Log::Level::Warning, "careful"},
                                                                    {Log::Level::Info, "note"}}));
}

TEST(Utilities, WeeksTurnOnMonday) {
  Engine engine;
  // Week 1 starts on 1 January whatever the weekday, and each Monday starts the next. 1 January
  // 2023 is a Sunday and so a week of its own; the 364 days after it fill 52 more, which makes 31
  // December week 53.
  for (const auto& [day, week] : {std::pair(DateTime(2026, 1, 4), 1),
                                  {DateTime(2026, 1, 5), 2},
                                  {DateTime(2023, 1, 1), 1},
                                  {DateTime(2023, 12, 31), 53}}) {
    WallClock::Set(day);
    EXPECT_EQ(GetCurrentWeekOfYear(), week) << day.ToString();
  }
}

TEST(Utilities, NamesVersionsAndLevelKeys) {
  EXPECT_EQ(Util::GetTargetTypeFromStr("PWR_BOMB"), TargetType::PWR_RAINBOW);
  EXPECT_THROW(Util::GetBoostTypeFromStr("stripes_package"), std::invalid_argument);
  // Parts compare as numbers: 2 is less than 10, though as text "1.2" would come after "1.10". A
  // missing part counts as zero, so 1.2.0 equals 1.2.
  EXPECT_EQ(Util::IsVersionLater("1.2", "1.10"), -1);
  EXPECT_EQ(Util::IsVersionLater("1.2.0", "1.2"), 0);
  EXPECT_EQ(Util::IsVersionLater("1.x.5", "1.3.4"), 1);

  // Of two DIFFICULTY lines the later one wins. The boost list accepts a comma without a space,
  // drops None and the unknown What, and reads Bomb as Rainbow.
  constexpr const char* LEVEL = "DIFFICULTY MEDIUM\r\nDIFFICULTY HARD\r\nAvailable Boosts Bomb, None,What, Hand\r\n";
  EXPECT_EQ(LevelTextKeys::Difficulty(LEVEL), LevelDifficulty::HARD);
  EXPECT_THAT(LevelTextKeys::AvailableBoosts(LEVEL), testing::ElementsAre(BoostType::Rainbow, BoostType::Hand));
}

TEST(Utilities, PathsBendToTheRightSide) {
  const Util::BezierPath s = Util::GetBezierPath({0, 0}, {4, 0}, 50);
  // The controls stand at a quarter and three quarters of the way, on opposite sides of the line,
  // which gives the S its shape.
  EXPECT_EQ(s.startControl, Vec2(1, 4));
  EXPECT_EQ(s.endControl, Vec2(3, -4));
  EXPECT_EQ(Util::GetBezierPathOnesideCurve({0, 0}, {4, 0}, 50).startControl, Vec2(1, -4));
  // Equal ends give no direction to bend in, and the path must still yield the point itself.
  EXPECT_EQ(Util::GetBezierPath({1, 1}, {1, 1}, 50).At(0.5f), Vec2(1, 1));
  // Swapping the ends puts the arc on the other side: the midpoints lie one above and one below
  // the line, 2 apart. An arc that kept its side would give 0.
  EXPECT_NEAR(glm::distance(Util::SlerpC({0, 0}, {2, 0}, 0.5f), Util::SlerpC({2, 0}, {0, 0}, 0.5f)), 2, 1e-5);

  const glm::quat turn = glm::angleAxis(1.f, glm::normalize(glm::vec3(1, -2, 3)));
  // A quaternion and its negative are the same rotation, but their dot product is -1, so this
  // fixes the sign too.
  EXPECT_NEAR(glm::dot(Util::QuaternionFromMatrix(glm::mat3_cast(turn)), turn), 1, 1e-5);
}

TEST(Utilities, AWeightOfZeroIsNeverDrawn) {
  Engine engine;
  // The results are indexes into the weights. With only zeros there is nothing to draw from, and
  // the list comes back empty.
  const std::vector<int> drawn = Util::SelectItemsFromProbabilitiesList(std::vector{0, 1, 0, 1}, 100);
  EXPECT_EQ(std::set(drawn.begin(), drawn.end()), (std::set{1, 3}));
  EXPECT_TRUE(Util::SelectItemsFromProbabilitiesList(std::vector{0, 0}, 3).empty());
}

}  // namespace
}  // namespace Quindle
