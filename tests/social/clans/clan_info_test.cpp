#include "social/clans/clan_info.h"

#include <fmt/core.h>

#include "platform/data/json.h"
#include "platform/outside/clan_protocol.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using ClanRecord = EngineTest;

// A record of more members than a clan can hold, and of presences that name each twice, the first time as online for
// every third, after many that name no member.
TEST_F(ClanRecord, HoldsNoMoreMembersThanAClanAndTakesEachOnesFirstPresence) {
  Json members = Json::Array();
  Json presences = Json::Array();
  for (int stranger = 0; stranger < 10'000; ++stranger)
    presences.Push(Json::Object({{"id", fmt::format("stranger-{}", stranger)}, {"online", true}}));
  for (int number = 0; number < 2 * ClanRules::MAX_MEMBER_COUNT; ++number) {
    const std::string id = fmt::format("member-{}", number);
    members.Push(Json::Object({{"rank", number + 1}, {"userId", id}, {"userName", id}, {"when", "2026-01-01T10:00Z"}}));
    presences.Push(Json::Object({{"id", id}, {"online", number % 3 == 0}}));
  }
  for (int number = 0; number < ClanRules::MAX_MEMBER_COUNT; ++number)
    presences.Push(Json::Object({{"id", fmt::format("member-{}", number)}, {"online", number % 3 != 0}}));

  const ClanInfo clan(Json::Object({{"teamId", "owls"},
                                    {"owner", Json::Object({{"id", "member-1"}})},
                                    {"lbdata", members},
                                    {"members", presences}}));
  ASSERT_EQ(clan.Members().size(), static_cast<std::size_t>(ClanRules::MAX_MEMBER_COUNT));
  for (int number = 0; const ClanMemberInfo& member : clan.Members()) {
    EXPECT_EQ(member.ID(), fmt::format("member-{}", number));
    EXPECT_EQ(member.IsOnline(), number % 3 == 0) << member.ID();
    EXPECT_EQ(member.IsOwner(), number == 1) << member.ID();
    ++number;
  }
}

}  // namespace
}  // namespace Quindle
