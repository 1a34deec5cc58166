// The clan chest and the leaderboards.
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

// Three players share each test, all at level 20 and, until a test founds one, in no clan. The
// helpers send the same requests that a game sends, so a score or a chest changes only through the
// server's own checks.
class Rankings : public BackendTest {
 protected:
  Json Found(const Player& leader, const char* name) {
    const Json clan = R"({"clanBadge": "clan_badge_7", "clanDesc": "", "clanType": "Open", "requiredLevel": 0})"_json;
    return Ask(leader, "CreateClan", Json(clan).Set("clanName", name))["result"]["teamId"];
  }
  static Json Stars(const Json& clanId, int stars) { return Json::Object({{"clanId", clanId}, {"stars", stars}}); }
  Json Chest(const Player& player) { return Ask(player, "GetCurrentClanChestEventData"); }

  // Level 101 leaves room for large scores: with three stars a level it allows 303, above the 299
  // that the best rival below reports. A smaller level here would have the server refuse them.
  void Score(const Player& player, const char* country, int stars) {
    Ask(player, "UpdatePlayerScore",
        Json::Object({{"country", country}, {"totalStars", stars}, {"currentLevel", 101}}));
  }
  Json Boards(const Player& player) { return Ask(player, "GetLeaderboards", R"({"country": "DE"})"_json); }

  // At a level where clans are open.
  Player NewPlayer(const std::string& name) {
    const Player player = BackendTest::NewPlayer(name);
    SetLevel(player, 20);
    return player;
  }

  const Player ann = NewPlayer("Ann");
  const Player bob = NewPlayer("Bob");
  const Player eve = NewPlayer("Eve");
};

// The steps build on each other: a chest at 70 stars is still refused as not full, at 100 it
// opens, and only then can one member's collecting be told from the other's.
TEST_F(Rankings, OnlyMembersFillAndOpenAChestAndEachWeekStartsEmpty) {
  const Json clanId = Found(ann, "Owls");
  Ask(bob, "JoinClan", Json::Object({{"clanId", clanId}}));
  const Json week = Json::Object({{"weekId", Chest(ann)["eventData"]["weekId"]}});
  EXPECT_EQ(Chest(eve)["eventData"]["eventId"], Chest(ann)["eventData"]["eventId"]);
  EXPECT_EQ(Chest(eve)["eventData"]["clanId"], Json(""));
  EXPECT_EQ(ErrorOf(eve, "UpdateClanChestStars", Stars(clanId, 3))["clanId"], Json("NOT_A_MEMBER"));
  EXPECT_EQ(ErrorOf(ann, "UpdateClanChestStars", Stars(clanId, -3))["stars"], Json("INVALID"));

  Ask(ann, "UpdateClanChestStars", Stars(clanId, 40));
  Ask(bob, "UpdateClanChestStars", Stars(clanId, 30));
  EXPECT_EQ(ErrorOf(ann, "ClanChestRewardCollected", week)["weekId"], Json("NOT_FULL"));
  // At level 20 a player has won 19 levels, so may give the chest 57 stars at most. Bob has given
  // 30 and would reach 60, so his level has to rise before the second report.
  SetLevel(bob, 30);
  Ask(bob, "UpdateClanChestStars", Stars(clanId, 30));
  // Bob's two reports are summed to 60, which puts him above Ann's 40.
  EXPECT_EQ(Chest(ann)["eventLB"].At(0)["userName"], Json("Bob"));
  EXPECT_EQ(ErrorOf(eve, "ClanChestRewardCollected", week)["weekId"], Json("NOT_A_MEMBER"));
  Ask(ann, "ClanChestRewardCollected", week);
  EXPECT_EQ(Chest(ann)["eventData"]["clanChestRewardCollectedWeekId"], week["weekId"]);
  EXPECT_EQ(Chest(bob)["eventData"]["clanChestRewardCollectedWeekId"], Json(""));

  // The stars belong to the clan once given: Bob's 60 stay in the total of 100 though his row
  // leaves the list with his account.
  Ask(bob, "DeleteProfile");
  EXPECT_EQ(Chest(ann)["eventData"]["currentStars"], Json(100));
  EXPECT_EQ(Chest(ann)["eventLB"].Size(), 1u);
  // Seven days on is another week whatever day the test starts on, and the new week's chest counts
  // from 0.
  now = now + TimeSpan::FromDays(7);
  EXPECT_EQ(Chest(ann)["eventData"]["currentStars"], Json(0));
}

TEST_F(Rankings, APlayerBelowTheListStillGetsTheirOwnRows) {
  for (int n = 0; n < 100; ++n) Score(NewPlayer("Rival " + std::to_string(n)), "ES", 200 + n);
  Score(bob, "DE", 20);
  Found(ann, "Owls");
  // Ann sends no score report here, so her 12 stars reach the lists through the cloud save alone.
  // Stars and level go up together because the one is checked against the other.
  Ask(ann, "UpdatePlayerJSONData", R"({"jsonData": {"TotalStars": "12", "CurrentMatchThreeLevel": "5"}})"_json);

  const Json boards = Boards(ann);
  EXPECT_EQ(boards["LB_WORLD"].Size(), 100u);
  EXPECT_EQ(boards["LB_WORLD"].At(0)["totalStars"], Json(299));
  EXPECT_FALSE(boards["LB_WORLD"].At(0).Has("clanId"));
  // A hundred rivals and Bob's 20 stars stand above her 12, hence rank 102, beyond the 100 rows of
  // the list. Among the players of DE only Bob is ahead, hence rank 2.
  EXPECT_EQ(boards["LB_WORLD_SELF"].At(0)["rank"], Json(102));
  EXPECT_EQ(boards["LB_COUNTRY_SELF"].At(0)["rank"], Json(2));
  EXPECT_EQ(boards["LB_COUNTRY"].At(1)["clanName"], Json("Owls"));
  EXPECT_EQ(boards["LB_CLAN"].At(0)["LAST-score"], Json(12));
  EXPECT_FALSE(boards.Has("LB_SOCIAL"));

  // One star more than Bob's 20 is enough to pass him, and it shows with no time gone by.
  Score(ann, "DE", 21);
  EXPECT_EQ(Boards(ann)["LB_COUNTRY_SELF"].At(0)["rank"], Json(1));
}

// The lists are made once a second for everyone who looks; a player's own rows every time, and the lists anew for a
// player whose own new score they do not show yet.
TEST_F(Rankings, TheListsAreMadeOnceASecondAndOwnRowsEveryTime) {
  Score(ann, "DE", 30);
  EXPECT_EQ(Boards(ann)["LB_WORLD"].At(0)["userName"], Json("Ann"));
  Score(bob, "DE", 40);
  // The copy just made for Ann lacks Bob's 40, so his own look has the lists made again within the
  // same instant.
  const Json soon = Boards(bob);
  EXPECT_EQ(soon["LB_WORLD"].At(0)["userName"], Json("Bob"));
  EXPECT_EQ(soon["LB_COUNTRY"].At(0)["userName"], Json("Bob"));
  EXPECT_EQ(soon["LB_WORLD_SELF"].At(0)["rank"], Json(1));
  EXPECT_EQ(soon["LB_COUNTRY_SELF"].At(0)["rank"], Json(1));

  // Eve's new score waits for the next copy in the others' lists; Ann's own new one makes it at once, for everyone.
  Score(eve, "DE", 50);
  now = now + TimeSpan::FromMilliseconds(500);
  EXPECT_EQ(Boards(bob)["LB_COUNTRY"].Size(), 2u) << "the copy of a moment ago";
  Score(ann, "DE", 31);
  // Made anew for Ann's 31, the lists hold Eve's 50, Bob's 40 and Ann's 31 in that order. The
  // second that a copy lasts starts again from here.
  const Json own = Boards(ann);
  EXPECT_EQ(own["LB_WORLD"].Size(), 3u);
  EXPECT_EQ(own["LB_WORLD"].At(2)["totalStars"], Json(31));
  EXPECT_EQ(Boards(bob)["LB_COUNTRY"].At(0)["userName"], Json("Eve"));

  Score(eve, "DE", 60);
  // The copy is now 999 ms old and still shows Eve's 50. One millisecond more makes it a full
  // second old, and her 60 appears.
  now = now + TimeSpan::FromMilliseconds(999);
  EXPECT_EQ(Boards(bob)["LB_WORLD"].At(0)["totalStars"], Json(50));
  now = now + TimeSpan::FromMilliseconds(1);
  const Json later = Boards(bob);
  EXPECT_EQ(later["LB_WORLD"].At(0)["totalStars"], Json(60));
  EXPECT_EQ(later["LB_WORLD_SELF"].At(0)["rank"], Json(2));
}

TEST_F(Rankings, NoLevelGivesMoreThanThreeStars) {
  const auto report = [&](int stars, int level) {
    return ErrorOf(ann, "UpdatePlayerScore",
                   Json::Object({{"country", "DE"}, {"totalStars", stars}, {"currentLevel", level}}));
  };
  // The level being played counts too: at level 10 the bound is 3 * 10 = 30, so 30 passes and 31
  // does not.
  EXPECT_EQ(report(31, 10), R"({"totalStars": "INVALID"})"_json);
  EXPECT_EQ(report(30, 10), Json());
  EXPECT_EQ(Boards(ann)["LB_WORLD_SELF"].At(0)["totalStars"], Json(30));

  // Nor does a cloud save count for more, neither on its own nor in a clan's score.
  Ask(bob, "UpdatePlayerJSONData", R"({"jsonData": {"TotalStars": "60", "CurrentMatchThreeLevel": "20"}})"_json);
  // An upload of stars alone is measured against the level saved before: level 20 allows 60. The
  // refusal names both the field and the key within it, and the 60 already saved stay.
  EXPECT_EQ(ErrorOf(bob, "UpdatePlayerJSONData", R"({"jsonData": {"TotalStars": "900"}})"_json),
            R"({"jsonData": "INVALID", "jsonData.TotalStars": "INVALID"})"_json);
  Ask(bob, "JoinClan", Json::Object({{"clanId", Found(ann, "Owls")}}));
  // Ann's look above left a copy of the lists at this very time. A second later it is too old to
  // be used, and the clan can appear.
  now = now + TimeSpan::FromSeconds(1);
  const Json boards = Boards(bob);
  EXPECT_EQ(boards["LB_WORLD_SELF"].At(0)["totalStars"], Json(60));
  // The clan's 60 is Bob's saved total: the 30 that Ann reported as a score, without saving them,
  // are not added.
  EXPECT_EQ(boards["LB_CLAN"].At(0)["LAST-score"], Json(60));
}

}  // namespace
}  // namespace Quindle::Backend
