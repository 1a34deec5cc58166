// The players' ranks and the clans' scores that the backend keeps counted, against the same counted from scratch.
#include <random>

#include "driver/temporary_folder.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

// Every player by rank, and every clan by score, straight from the scores and the cloud saves.
Json CountedFromScratch(Request& request) {
  // These queries are the reference for every rank in the check: more stars go first, then the
  // higher level, then the older row, so that players who tie fully still have one fixed order.
  // Clans that tie on score go by their row in clans. Without these last tie-breakers the
  // comparison by position would be a matter of luck.
  return Json::Object({{"players", Json::Array(request.db.Rows(R"(
         SELECT user_id AS userId, country FROM player_scores ORDER BY stars DESC, level DESC, rowid)"))},
                       {"clans", Json::Array(request.db.Rows(R"(
         SELECT clan_id AS teamId, count(*) AS memberCount, sum(stars) AS score FROM clan_roster GROUP BY clan_id
         ORDER BY score DESC, (SELECT rowid FROM clans WHERE id = clan_id))"))}});
}

// The clans that a search finds, straight from the cloud saves.
Json SearchedFromScratch(Request& request) {
  // A name equal to the filter goes first, then clans the asker could join, then clans of the
  // given country, then by score and name. An asker whose saved level is 14 sees a clan that
  // requires 15 after one that requires 0; with no saved level, 1 counts. The filter is compared
  // with lower_name as it comes, so the caller must pass it in lower case.
  return Json::Array(request.db.Rows(R"(
    SELECT c.id FROM clans c JOIN (SELECT clan_id, count(*) AS members, sum(stars) AS score FROM clan_roster
                                   GROUP BY clan_id) t ON t.clan_id = c.id
    WHERE instr(c.lower_name, ?1)
    ORDER BY c.lower_name = ?1 DESC,
             t.members < 50 AND c.required_level <= ifnull((SELECT CAST(value AS INTEGER) FROM player_data
                                                           WHERE user_id = ?2 AND key = 'CurrentMatchThreeLevel'), 1) DESC,
             c.country = ?3 DESC, t.score DESC, c.name
    LIMIT 30)",
                                     {request.Text("NameFilter"), request.userId, request.Text("Country")}));
}

// What a database from before the counts were kept lacks.
Json ForgetTheCounts(Request& request) {
  // The triggers are dropped by name along with the tables and the view, since a trigger belongs
  // to the table it watches and not to those it writes to. The test restarts the server straight
  // after this, before any other request.
  request.db.Run(R"(
    DROP TABLE star_counts; DROP TABLE level_counts; DROP VIEW clan_totals; DROP TABLE clan_standings;
    DROP TRIGGER score_entered; DROP TRIGGER score_removed; DROP TRIGGER score_changed;
    DROP TRIGGER clan_founded; DROP TRIGGER clan_member_joined; DROP TRIGGER clan_member_left;
    DROP TRIGGER clan_member_moved; DROP TRIGGER clan_member_saved; DROP TRIGGER clan_member_resaved;
    DROP TRIGGER clan_member_unsaved; DROP TRIGGER clan_edited)");
  return {};
}

// Each Restart in these tests takes a catalogue of its own, and needs this one: the checks and the
// last round ask for the three added names.
Catalogue WithCountsFromScratch() {
  Catalogue catalogue = Catalogue::OfEveryTopic();
  catalogue.Handle("CountedFromScratch", CountedFromScratch);
  catalogue.Handle("SearchedFromScratch", SearchedFromScratch);
  catalogue.Handle("ForgetTheCounts", ForgetTheCounts);
  return catalogue;
}

// More than the 100 rows that a board shows, so that ranks beyond its end can be checked too.
// Split over the three countries, they make 44, 43 and 43.
constexpr int PLAYERS = 130;
const std::vector<std::string> COUNTRIES = {"DE", "FR", ""};

// Keeps its database in a file, so that a Restart during a test finds the players and clans again.
// The path has to be set before the first Restart.
class Standings : public BackendTest {
 protected:
  Standings() {
    options.databaseFile = folder.Path() + "/players.db";
    Restart(WithCountsFromScratch());
    for (int n = 0; n < PLAYERS; ++n) {
      players.push_back(NewPlayer("Player " + std::to_string(n)));
      // As high as the highest level that a clan asks for in the steps below.
      SetLevel(players.back(), 20);
    }
  }

  // The country belongs to the place in `players`, not to the person: place 4 is always "FR" (4 %
  // 3 = 1), also after its player was deleted and replaced.
  const std::string& CountryOf(std::size_t player) const { return COUNTRIES[player % COUNTRIES.size()]; }
  Json Boards(std::size_t player) {
    return Ask(players[player], "GetLeaderboards", Json::Object({{"country", CountryOf(player)}}));
  }

  // The first 100 of each board, each player's own rows, every clan's score, and what searches find.
  void ExpectAsFromScratch() {
    // Everyone asks once before the count from scratch, so that whatever asking may itself write
    // is there for both sides.
    for (std::size_t player = 0; player < players.size(); ++player) Boards(player);
    // The first of each list are made anew once a second.
    now = now + TimeSpan::FromSeconds(1);
    const Json scratch = Ask(players[0], "CountedFromScratch");
    std::map<std::string, std::vector<Json>> boards{{"LB_WORLD", scratch["players"].Items()}};
    // The rows come in world order, so each country's rows end up in rank order too: DE, FR, DE in
    // the world gives the two DE players ranks 1 and 2 at home.
    for (const Json& row : scratch["players"].Items()) boards[row["country"].AsString()].push_back(row);

    for (std::size_t player = 0; player < players.size(); ++player) {
      const Json answer = Boards(player);
      for (const auto& [list, self, board] : {std::tuple{"LB_WORLD", "LB_WORLD_SELF", boards["LB_WORLD"]},
                                              std::tuple{"LB_COUNTRY", "LB_COUNTRY_SELF", boards[CountryOf(player)]}}) {
        ASSERT_EQ(answer[list].Size(), std::min<std::size_t>(board.size(), 100)) << list;
        for (std::size_t rank = 1; rank <= answer[list].Size(); ++rank) {
          EXPECT_EQ(answer[list].At(rank - 1)["userId"], board[rank - 1]["userId"]) << list << " " << rank;
          EXPECT_EQ(answer[list].At(rank - 1)["rank"], Json(rank)) << list;
        }
        // Looked up in the whole board and not just its first 100, so a player at index 117 must
        // be told rank 118. For a player without a row, the rank expected would be one past the
        // last.
        const auto own =
            std::ranges::find(board, Json(players[player].userId), [](const Json& row) { return row["userId"]; });
        EXPECT_EQ(answer[self].At(0)["rank"], Json(own - board.begin() + 1)) << self << " of " << player;
      }
    }

    const Json clans = Boards(0)["LB_CLAN"];
    clansSeenFull += static_cast<int>(
        std::ranges::count(scratch["clans"].Items(), Json(50), [](const Json& clan) { return clan["memberCount"]; }));
    ASSERT_EQ(clans.Size(), std::min<std::size_t>(scratch["clans"].Size(), 100));
    for (std::size_t rank = 1; rank <= clans.Size(); ++rank) {
      const Json& clan = scratch["clans"].At(rank - 1);
      EXPECT_EQ(clans.At(rank - 1)["teamId"], clan["teamId"]);
      EXPECT_EQ(clans.At(rank - 1)["LAST-score"], clan["score"]);
      EXPECT_EQ(clans.At(rank - 1)["rank"], Json(rank));
      // The clan's own page must agree with the board, also for its member count.
      const Json detail = Ask(players[0], "GetClanDetail", Json::Object({{"clanId", clan["teamId"]}}))["result"];
      EXPECT_EQ(detail["score"], clan["score"]);
      EXPECT_EQ(detail["memberCount"], clan["memberCount"]);
    }

    // Every seventh player is enough, and as 7 is no multiple of 3, the searchers still take turns
    // through the countries: places 0, 7 and 14 are of the first, second and third.
    for (std::size_t player = 0; player < players.size(); player += 7) {
      for (const char* name : {"", "owls 1", "OWLS"}) {
        const Json search = Json::Object({{"NameFilter", name}, {"Country", CountryOf(player)}});
        const Json answer = Ask(players[player], "SearchClan", search);
        std::vector<Json> found;
        for (const Json& clan : answer["result"].Items()) found.push_back(Json::Object({{"id", clan["teamId"]}}));
        // The server gets "OWLS" as typed and has to ignore its case, while the reference query
        // needs it lowered. Both sides are cut down to ids, so it is the clans found and their
        // order that are compared.
        const Json scratch = Ask(players[player], "SearchedFromScratch",
                                 Json(search).Set("NameFilter", name == std::string("OWLS") ? "owls" : name));
        EXPECT_EQ(Json::Array(std::move(found)), scratch) << "searching for '" << name << "'" << answer.Dump();
      }
    }
  }

  TemporaryFolder folder;
  std::vector<Player> players;
  // Those that live.
  std::vector<Json> clanIds;
  // Summed over the rounds: a clan that is full at each of three checks counts three times.
  int clansSeenFull = 0;
};

TEST_F(Standings, StayAsCountedFromScratchThroughReportsSavesMovesDeletionsAndRestarts) {
  std::mt19937 dice(17);
  // From 0 to below - 1. `below` must not be zero, which is why the joining step first checks that
  // there are clans.
  const auto roll = [&](std::size_t below) { return dice() % below; };
  // Few stars and levels, so that many players tie; clans that ask for levels that some players lack.
  const std::vector<int> levels = {0, 15, 20};
  const std::vector<std::function<void(std::size_t player)>> steps = {
      [&](std::size_t player) {
        // Level 2, for example, comes with 0 to 6 stars.
        const auto level = 1 + static_cast<int>(roll(3));
        Send(players[player], "UpdatePlayerScore",
             Json::Object({{"country", CountryOf(player)},
                           {"totalStars", static_cast<int>(roll(3 * level + 1))},
                           {"currentLevel", level}}));
      },
      [&](std::size_t player) {
        // On both sides of the required levels: 14 just misses 15, which 15 just meets.
        const std::vector<std::string> saved = {"14", "15", "20", "300"};
        const Json save = Json::Object(
            {{"CurrentMatchThreeLevel", saved[roll(saved.size())]}, {"TotalStars", std::to_string(roll(80))}});
        Send(players[player], "UpdatePlayerJSONData", Json::Object({{"jsonData", save}}));
      },
      [&](std::size_t player) { Boards(player); },
      [&](std::size_t player) {
        const Json founded = Send(players[player], "CreateClan",
                                  Json::Object({{"clanName", "Owls " + std::to_string(dice())},
                                                {"clanBadge", "clan_badge_1"},
                                                {"clanDesc", ""},
                                                {"clanType", "Open"},
                                                {"requiredLevel", levels[roll(2)]}}));
        // A founding may be refused, and then there is no clan to remember.
        if (founded.Has("scriptData")) clanIds.push_back(founded["scriptData"]["result"]["teamId"]);
      },
      [&](std::size_t player) {
        const Json clan = Ask(players[player], "GetMyClan")["result"];
        if (clan.IsNull()) return;
        Send(players[player], "EditClan",
             Json::Object({{"clanId", clan["teamId"]},
                           {"clanDesc", ""},
                           {"clanType", "Open"},
                           {"requiredLevel", levels[roll(levels.size())]}}));
      },
      // Mostly the oldest clan, so that it fills up.
      [&](std::size_t player) {
        if (clanIds.empty()) return;
        // With four clans the oldest is chosen 13 times in 16: three times in four outright, and a
        // quarter of the remaining rolls.
        const std::size_t clan = roll(4) != 0 ? 0 : roll(clanIds.size());
        const Json joined = Send(players[player], "JoinClan", Json::Object({{"clanId", clanIds[clan]}}));
        // The list learns only here that a clan is gone; the next oldest then moves to the front
        // and is filled instead.
        if (joined["error"]["clanId"] == "UNKNOWN") clanIds.erase(clanIds.begin() + static_cast<std::ptrdiff_t>(clan));
      },
      [&](std::size_t player) { Send(players[player], "LeaveClan"); },
      [&](std::size_t player) { Send(players[player], "ResetPlayerData"); },
      [&](std::size_t player) {
        Send(players[player], "DeleteProfile");
        // The newcomer takes over the place, so the number of players stays the same.
        players[player] = NewPlayer("Player " + std::to_string(dice()));
      },
  };

  // Joins ten times as often as the rest.
  std::discrete_distribution<std::size_t> choose({1, 1, 1, 1, 1, 10, 1, 1, 1});
  // Weights and steps match by position, the 10 standing for the join. A new step needs its weight
  // at the same index, or this fails.
  ASSERT_EQ(choose.max() + 1, steps.size());

  // The counts are made again at a start, and made for the first time in a database from before they were kept.
  for (int round = 0; round < 3; ++round) {
    if (round == 1) Restart(WithCountsFromScratch());
    if (round == 2) {
      Ask(players[0], "ForgetTheCounts");
      Restart(WithCountsFromScratch());
    }
    for (int step = 0; step < 400; ++step) steps[choose(dice)](roll(players.size()));
    ExpectAsFromScratch();
  }
  // Had no clan reached 50 members, the rule that puts full clans later in a search would have
  // gone untried.
  EXPECT_GT(clansSeenFull, 0);
}

}  // namespace
}  // namespace Quindle::Backend
