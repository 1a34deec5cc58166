// Which connection gives way when every place is taken, and that a place that has left holds nothing.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "backend/http/roster.h"

namespace Quindle::Backend {
namespace {

class RosterTest : public testing::Test {
 protected:
  // A connection of `household`, which notes when the roster cuts it.
  Roster::Place& Join(const std::string& household) {
    auto& [place, cut] = places.emplace_back(nullptr, false);
    place = std::make_unique<Roster::Place>(roster, [&cut = cut] { cut = true; });
    roster.Join(*place, household);
    return *place;
  }
  bool WasCut(const Roster::Place& place) const {
    for (const auto& [held, cut] : places) {
      if (held.get() == &place) return cut && !place.Member() && place.Cut();
    }
    return false;
  }

  Roster roster{2};
  std::deque<std::pair<std::unique_ptr<Roster::Place>, bool>> places;
};

TEST_F(RosterTest, TheLargestHouseholdGivesUpItsOldestConnectionThatIsNotUnderWay) {
  Roster::Place& busy = Join("a");
  Roster::Place& oldest = Join("a");
  Join("a");
  Join("b");
  Join("b");
  roster.SetBusy(busy, true);
  // "a" has three, one more than a newcomer of "b" would have: not to "b".
  EXPECT_FALSE(roster.MakeWayFor("b"));
  // A newcomer of a household with none: "a"'s oldest that may give way.
  EXPECT_TRUE(roster.MakeWayFor("c"));
  EXPECT_TRUE(WasCut(oldest));
  EXPECT_FALSE(WasCut(busy));
  EXPECT_EQ(roster.MembersOf("a"), 2);
  EXPECT_EQ(roster.Members(), 4);
  // "a" and "b" now hold two each, which is not more than one more than a newcomer's.
  EXPECT_TRUE(roster.MakeWayFor("c"));
  EXPECT_EQ(roster.Members(), 3);
  EXPECT_FALSE(WasCut(busy));
  EXPECT_EQ(roster.MembersOf("a") + roster.MembersOf("b"), 3);
}

TEST_F(RosterTest, WithEveryHouseholdAtOneTheLongestIdleGivesWay) {
  Roster::Place& first = Join("a");
  Roster::Place& second = Join("b");
  Roster::Place& working = Join("c");
  roster.SetIdle(second, true);
  roster.SetIdle(first, true);
  roster.SetIdle(working, true);
  roster.SetIdle(working, false);
  // Only a newcomer of a household that holds none.
  EXPECT_FALSE(roster.MakeWayFor("a"));
  EXPECT_TRUE(roster.MakeWayFor("d"));
  EXPECT_TRUE(WasCut(second));
  EXPECT_TRUE(roster.MakeWayFor("d"));
  EXPECT_TRUE(WasCut(first));
  // None idle is left; and a connection that speaks for no household never gives way.
  Roster::Place& proxied = Join("");
  roster.SetIdle(proxied, true);
  EXPECT_FALSE(roster.MakeWayFor("d"));
  EXPECT_EQ(roster.Idle(), 0);
}

TEST_F(RosterTest, APlaceThatHasGoneHoldsNothingWhateverIsDoneWithItLater) {
  Roster::Place& given = Join("a");
  Join("a");
  Join("a");
  roster.SetIdle(given, true);
  EXPECT_TRUE(roster.MakeWayFor("b"));
  ASSERT_TRUE(WasCut(given));
  // Its connection goes on for a moment, unaware: nothing of it returns to the roster.
  roster.SetIdle(given, true);
  roster.SetBusy(given, false);
  roster.MoveTo(given, "c");
  EXPECT_EQ(roster.Idle(), 0);
  EXPECT_EQ(roster.MembersOf("a"), 2);
  EXPECT_EQ(roster.MembersOf("c"), 0);
  EXPECT_EQ(roster.Members(), 2);
  // The other two give way in turn, and the roster is empty, with the place that left long gone.
  places.front().first.reset();
  EXPECT_TRUE(roster.MakeWayFor("b"));
  EXPECT_FALSE(roster.MakeWayFor("b"));
}

TEST_F(RosterTest, RefusalsAreFewAtOnceAndTheOldestIsCutShort) {
  Roster::Place& first = Join("a");
  Roster::Place& second = Join("a");
  Roster::Place& third = Join("b");
  for (Roster::Place* refused : {&first, &second}) roster.Refuse(*refused);
  EXPECT_EQ(roster.Members(), 1);
  EXPECT_EQ(roster.MembersOf("a"), 0);
  EXPECT_EQ(roster.Refusing(), 2);
  roster.Refuse(third);
  EXPECT_TRUE(WasCut(first));
  EXPECT_FALSE(WasCut(second));
  EXPECT_EQ(roster.Refusing(), 2);
  EXPECT_EQ(roster.Members(), 0);
}

TEST_F(RosterTest, AConnectionMovesToTheHouseholdThatItsRequestNames) {
  Roster::Place& proxied = Join("");
  EXPECT_EQ(roster.Members(), 1);
  roster.MoveTo(proxied, "a");
  roster.SetIdle(proxied, true);
  EXPECT_EQ(roster.MembersOf("a"), 1);
  roster.MoveTo(proxied, "b");
  EXPECT_EQ(roster.MembersOf("a"), 0);
  EXPECT_EQ(roster.MembersOf("b"), 1);
  // Still idle, in its new household.
  EXPECT_EQ(roster.Idle(), 1);
  EXPECT_TRUE(roster.MakeWayFor("c"));
  EXPECT_TRUE(WasCut(proxied));
}

}  // namespace
}  // namespace Quindle::Backend
