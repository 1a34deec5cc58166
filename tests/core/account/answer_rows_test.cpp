/*
 * Checks that FirstRows caps a JSON list at a limit, warns once about the ignored rest, and yields
 * an empty span without a warning for values that are not lists.
 */
#include "core/account/answer_rows.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace Quindle {
namespace {

Json Numbers(int count) {
  Json list = Json::Array();
  for (int number = 0; number < count; ++number) list.Push(number);
  return list;
}

using AnswerRows = EngineTest;

TEST_F(AnswerRows, KeepTheFirstAndSayOnceForEachListThatTheRestWereIgnored) {
  std::vector<std::string> warnings;
  const Log::Hook hook([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
  });
  const Json many = Numbers(1000);
  // The span refers to rows owned by the list, so the list is kept in a named variable while the
  // rows are read.
  const std::span<const Json> kept = FirstRows(many, 100, "numbers");
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept.back(), Json(99));
  // Repeating the call adds no warning, while another label with a lower limit does: three cut
  // lists, two warnings.
  EXPECT_EQ(FirstRows(many, 100, "numbers").size(), 100u);
  EXPECT_EQ(FirstRows(many, 10, "other numbers").size(), 10u);
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("1000 numbers"), testing::HasSubstr("other numbers")));

  warnings.clear();
  // Exactly 100 rows at a limit of 100 lose nothing, so no warning is due.
  EXPECT_EQ(FirstRows(Numbers(100), 100, "a few").size(), 100u);
  EXPECT_TRUE(FirstRows(Json::Object({{"rank", 1}}), 100, "no list").empty());
  EXPECT_TRUE(FirstRows(Json(), 100, "nothing").empty());
  EXPECT_TRUE(warnings.empty());
  Frames(2);
}

}  // namespace
}  // namespace Quindle
