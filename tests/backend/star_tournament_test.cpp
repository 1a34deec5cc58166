/*
 * Plays rounds of the star tournament through the requests that the game sends: asking for the
 * details, reporting stars and collecting a finished round. Reports are filled in from the names
 * and levels kept here by user id, so players have to come from this fixture's NewPlayer. Win
 * first asks which round is running, so its stars go to the round of the current `now`; tests move
 * `now` on to finish a round.
 */
#include <map>
#include <string>

#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

class StarTournament : public BackendTest {
 protected:
  // Hides the base's version to note the name, without which Score would report an empty one.
  Player NewPlayer(const std::string& name) {
    const Player player = BackendTest::NewPlayer(name);
    names[player.userId] = name;
    return player;
  }
  // As the game reports its next won level.
  Json Score(const Player& player, const Json& tournamentId, int stars) {
    // Counts up from 1 for each player, and also when the report is then refused.
    return Json::Object({{"TournamentId", tournamentId},
                         {"StarsToAdd", stars},
                         {"LastLevel", ++levels[player.userId]},
                         {"PlayerName", names[player.userId]}});
  }
  Json Details(const Player& player) { return Ask(player, "GetStarTournament"); }
  void Win(const Player& player, int stars) {
    Ask(player, "UpdateStarTournamentScore", Score(player, Details(player)["currentTournamentId"], stars));
  }
  void Collect(const Player& player, const Json& id) {
    Ask(player, "StarTournamentRewardCollected", Json::Object({{"TournamentId", id}}));
  }

  std::map<std::string, std::string> names;
  std::map<std::string, int> levels;
};

TEST_F(StarTournament, TheFirstScoreJoinsAGroupUntilItIsFull) {
  const Player ann = NewPlayer("Ann");
  EXPECT_FALSE(Details(ann).Has("currentGroup"));
  Win(ann, 2);
  const int poolSize = Details(ann)["currentTournament"]["PoolSize"].AsInt();
  // Ann holds the first place, so poolSize - 1 others fill the group and Late has to start
  // another.
  for (int i = 1; i < poolSize; ++i) Win(NewPlayer("Player " + std::to_string(i)), 1);
  const Player late = NewPlayer("Late");
  Win(late, 1);
  Win(ann, 3);

  const Json players = Details(ann)["currentGroup"]["Players"];
  EXPECT_EQ(players.Size(), static_cast<std::size_t>(poolSize));
  EXPECT_EQ(players.At(0)["PlayerName"], Json("Ann"));
  // Her 2 stars and the 3 won after the group was full.
  EXPECT_EQ(players.At(0)["StarCount"], Json(5));
  // The others tie at one star each, so the earliest to enter comes next.
  EXPECT_EQ(players.At(1)["EntryNumber"], Json(2));
  EXPECT_EQ(Details(late)["currentGroup"]["Players"].Size(), 1u);
}

// As a name was stored before invisible characters were taken out of names, and as the game still has it.
TEST_F(StarTournament, ANameFromBeforeNamesWereCleanedStillScores) {
  Catalogue catalogue = Catalogue::OfEveryTopic();
  // Writes the name straight to the table, past whatever a request to change it would do to it.
  catalogue.Handle("StoreNameAsOnceStored", [](Request& request) {
    request.db.Execute("UPDATE accounts SET display_name = ? WHERE id = ?", {request.Text("name"), request.userId});
    return Json();
  });
  Restart(std::move(catalogue));
  const Player ann = NewPlayer("Ann");
  names[ann.userId] = "Ann\u200B";
  Ask(ann, "StoreNameAsOnceStored", Json::Object({{"name", names[ann.userId]}}));
  Win(ann, 2);
  EXPECT_EQ(Details(ann)["currentGroup"]["Players"].At(0)["StarCount"], Json(2));
  // A name that differs by more than invisible characters is still refused.
  names[ann.userId] = "Bob";
  EXPECT_EQ(ErrorOf(ann, "UpdateStarTournamentScore", Score(ann, Details(ann)["currentTournamentId"], 1)),
            R"({"PlayerName": "INVALID"})"_json);
}

TEST_F(StarTournament, FinishedRoundsTakeNoStarsAndWaitInOrderUntilCollected) {
  const Player ann = NewPlayer("Ann");
  const Json first = Details(ann)["currentTournamentId"];
  EXPECT_EQ(ErrorOf(ann, "UpdateStarTournamentScore", Score(ann, first, -3)), R"({"StarsToAdd": "INVALID"})"_json);
  Win(ann, 1);
  // Collecting a round that still runs must not use it up: it is back as the old tournament below.
  Collect(ann, first);

  now = DateTime(2026, 3, 6);
  EXPECT_EQ(ErrorOf(ann, "UpdateStarTournamentScore", Score(ann, first, 1)), R"({"TournamentId": "NOT_RUNNING"})"_json);
  const Json second = Details(ann)["currentTournamentId"];
  Win(ann, 2);

  now = now.AddDays(30);
  EXPECT_EQ(Details(ann)["oldTournamentId"], first);
  Collect(ann, first);
  // Repeated on purpose: a second collection of the first round must not take the second one with
  // it.
  Collect(ann, first);
  EXPECT_EQ(Details(ann)["oldTournamentId"], second);
  EXPECT_EQ(Details(ann)["oldGroup"]["Players"].At(0)["StarCount"], Json(2));
  Collect(ann, second);
  EXPECT_FALSE(Details(ann).Has("oldTournament"));
}

}  // namespace
}  // namespace Quindle::Backend
