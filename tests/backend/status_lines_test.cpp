/*
 * Compares the whole text of the start line and the minute line with literals, so a change of
 * wording, order or unit shows up here. The start line is built from default limits, so a changed
 * default fails it too. The minute line is made from two snapshots of the counts and the number of
 * players online; the cases share the earlier snapshot and differ in the later one.
 */
#include "backend/status_lines.h"

#include <gtest/gtest.h>

namespace Quindle::Backend {
namespace {

TEST(StatusLines, TheStartNamesTheAddressAndTheLimits) {
  EXPECT_EQ(StartLine("http://[::]:8420", FrontLimits{}),
            "Serving on http://[::]:8420: 10000 connections (64 an address), 1000 long polls (32 an address, 4 a "
            "token), 16 workers (4 an address), 256 MB of bodies and answers; a kept connection is closed after 15 s "
            "without a request");
}

// A minute's line counts what happened since the last one, refusals by reason, and what is held now.
TEST(StatusLines, AMinuteCountsWhatHappenedSinceTheLast) {
  // Answers and refusals are running totals: 4500 - 1000 gives 3500 answered, and 12 - 2 gives 10
  // for server BUSY. A reason that stays at 7 drops out, and one absent here counts from 0.
  const FrontCounts before{.answered = 1000, .refusals = {{"429 address TOO_MANY", 7}, {"503 server BUSY", 2}}};
  const struct {
    const char* what;
    FrontCounts now;
    std::size_t online;
    const char* line;
  } cases[] = {
      {"a quiet minute", before, 0,
       "In the last minute: 0 requests answered; refused: none. Now: 0 players online, 0 connections open (0 "
       "draining), 0 long polls held"},
      {"a busy one",
       {.answered = 4500,
        .refusals = {{"400 head INVALID", 3}, {"429 address TOO_MANY", 7}, {"503 server BUSY", 12}},
        .connections = 310,
        .draining = 4,
        .polls = 250},
       260,
       "In the last minute: 3500 requests answered; refused: 400 head INVALID (3), 503 server BUSY (10). Now: 260 "
       "players "
       "online, 310 connections open (4 draining), 250 long polls held"},
      {"one of each",
       {.answered = 1001, .connections = 1, .polls = 1},
       1,
       "In the last minute: 1 request answered; refused: none. Now: 1 player online, 1 connection open (0 draining), "
       "1 long poll held"},
  };
  for (const auto& [what, now, online, line] : cases) {
    EXPECT_EQ(MinuteLine(before, now, online), line) << what;
  }
}

}  // namespace
}  // namespace Quindle::Backend
