// Which connection gives way when every place is taken, and that a place that has left holds nothing.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "backend/http/roster.h"

namespace Quindle::Backend {
namespace {

class RosterTest : public testing::Test {
 protected:
  using Clock = Roster::Clock;

  // A connection of `household`, which notes when the roster cuts it; it owes its first request by `due`.
  Roster::Place& Join(const std::string& household, Clock::time_point due = Clock::now()) {
    auto& [place, cut] = places.emplace_back(nullptr, false);
    place = std::make_unique<Roster::Place>(roster, [&cut = cut] { cut = true; });
    roster.Join(*place, household, due);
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
  const Clock::time_point now = Clock::now();
};

TEST_F(RosterTest, WhatGivesWayIsWhatOwesMostNeverAHouseholdForItsSize) {
  using Phase = Roster::Phase;
  // A large household: a body at pace, a kept connection between requests, a held poll, a request being handled and
  // an answer being written.
  Roster::Place& uploading = Join("home");
  roster.Enter(uploading, Phase::Owing, now + std::chrono::seconds(30));
  Roster::Place& kept = Join("home");
  roster.Enter(kept, Phase::Resting, {}, true);
  Roster::Place& polling = Join("home");
  roster.Enter(polling, Phase::Resting);
  for (int count = 0; count < 2; ++count) roster.Enter(Join("home"), Phase::Working);
  // Strangers of one connection each: one that trickles and will soon be cut for it, one that has sent nothing yet.
  Roster::Place& fresh = Join("stranger-1", now + std::chrono::seconds(3));
  Roster::Place& trickling = Join("stranger-2", now + std::chrono::seconds(1));
  roster.Enter(trickling, Phase::Owing, now + std::chrono::seconds(1));
  EXPECT_EQ(roster.Idle(), 2);

  const std::vector<const Roster::Place*> order{&trickling, &fresh, &uploading, &kept, &polling};
  for (const Roster::Place* gives : order) {
    ASSERT_TRUE(roster.MakeWay());
    EXPECT_TRUE(WasCut(*gives));
  }
  // What is under way never gives way.
  EXPECT_FALSE(roster.MakeWay());
  EXPECT_EQ(roster.Members(), 2);
  EXPECT_EQ(roster.MembersOf("home"), 2);
  EXPECT_EQ(roster.Idle(), 0);
}

TEST_F(RosterTest, APlaceThatHasGoneHoldsNothingWhateverIsDoneWithItLater) {
  Roster::Place& given = Join("a", now);
  Join("a", now + std::chrono::seconds(1));
  Join("a", now + std::chrono::seconds(2));
  EXPECT_TRUE(roster.MakeWay());
  ASSERT_TRUE(WasCut(given));
  // Its connection goes on for a moment, unaware: nothing of it returns to the roster.
  roster.Enter(given, Roster::Phase::Resting, {}, true);
  roster.Enter(given, Roster::Phase::Owing, now);
  roster.MoveTo(given, "c");
  EXPECT_EQ(roster.Idle(), 2);
  EXPECT_EQ(roster.MembersOf("a"), 2);
  EXPECT_EQ(roster.MembersOf("c"), 0);
  EXPECT_EQ(roster.Members(), 2);
  // The other two give way in turn, and the roster is empty, with the place that left long gone.
  places.front().first.reset();
  EXPECT_TRUE(roster.MakeWay());
  EXPECT_TRUE(roster.MakeWay());
  EXPECT_FALSE(roster.MakeWay());
  EXPECT_EQ(roster.Idle(), 0);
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
  // A proxy's connection speaks for no household until its request names one, and gives way for none meanwhile.
  Roster::Place& proxied = Join("");
  EXPECT_EQ(roster.Members(), 1);
  EXPECT_FALSE(roster.MakeWay());
  roster.MoveTo(proxied, "a");
  EXPECT_EQ(roster.MembersOf("a"), 1);
  roster.MoveTo(proxied, "b");
  EXPECT_EQ(roster.MembersOf("a"), 0);
  EXPECT_EQ(roster.MembersOf("b"), 1);
  // Still waiting for its request, in its new household.
  EXPECT_EQ(roster.Idle(), 1);
  EXPECT_TRUE(roster.MakeWay());
  EXPECT_TRUE(WasCut(proxied));
}

}  // namespace
}  // namespace Quindle::Backend
