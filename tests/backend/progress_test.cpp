// What a player reports of their progress: the rankings, the cloud save, the star tournament and the clan chest.
#include "backend/connect/campaign.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

class Progress : public BackendTest {
 protected:
  Progress() {
    SetLevel(ann, 20);
    Ask(ann, "UpdatePlayerScore", Ranked(57, 20));
    clanId = Ask(ann, "CreateClan",
                 R"({"clanName": "Owls", "clanBadge": "clan_badge_1", "clanDesc": "", "clanType": "Open",
                     "requiredLevel": 0})"_json)["result"]["teamId"];
    Ask(ann, "UpdateStarTournamentScore", Tournament(3, 19));
    Ask(ann, "UpdateClanChestStars", Chest(3));
  }

  static Json Ranked(int stars, int level) {
    return Json::Object({{"country", "DE"}, {"totalStars", stars}, {"currentLevel", level}});
  }
  Json Tournament(int stars, int level, const char* name = "Ann") {
    return Json::Object({{"TournamentId", Ask(ann, "GetStarTournament")["currentTournamentId"]},
                         {"StarsToAdd", stars},
                         {"LastLevel", level},
                         {"PlayerName", name},
                         {"ClanId", clanId},
                         {"ClanName", "Owls"}});
  }
  Json Chest(int stars) const { return Json::Object({{"clanId", clanId}, {"stars", stars}}); }

  // All that the reports could change.
  Json State() {
    return Json::Object({{"save", Ask(ann, "AccountDetails")["scriptData"]},
                         {"rank", Ask(ann, "GetLeaderboards", R"({"country": "DE"})"_json)["LB_WORLD_SELF"]},
                         {"group", Ask(ann, "GetStarTournament")["currentGroup"]},
                         {"chest", Ask(ann, "GetCurrentClanChestEventData")["eventLB"]},
                         {"clan", Ask(ann, "GetMyClan")["result"]["score"]}});
  }

  const Player ann = NewPlayer("Ann");
  const int lastLevel = Campaign(options).LastLevel();
  Json clanId;
};

TEST_F(Progress, WhatNoGameCouldReportIsRefusedAndChangesNothing) {
  const struct {
    const char* request;
    Json attributes;
    const char* field;
    // Named beside the field, for an upload of many keys.
    const char* key = nullptr;
  } cases[] = {
      {"UpdatePlayerScore", Ranked(0, lastLevel + 2), "currentLevel"},
      {"UpdatePlayerScore", Ranked(61, 20), "totalStars"},
      {"UpdatePlayerJSONData", R"({"jsonData": {"CoinsCount": "90", "CurrentMatchThreeLevel": "999999"}})"_json,
       "jsonData", "CurrentMatchThreeLevel"},
      {"UpdatePlayerJSONData", R"({"jsonData": {"TotalStars": "61", "CurrentMatchThreeLevel": "999999"}})"_json,
       "jsonData", "CurrentMatchThreeLevel"},
      {"UpdatePlayerJSONData", R"({"jsonData": {"TotalStars": "61", "CoinsCount": "90"}})"_json, "jsonData",
       "TotalStars"},
      // A lower level that leaves the stars above what it allows.
      {"UpdatePlayerJSONData", R"({"jsonData": {"CurrentMatchThreeLevel": "10"}})"_json, "jsonData",
       "CurrentMatchThreeLevel"},
      {"UpdatePlayerJSONData", R"({"jsonData": {"CoinsCount": 90}})"_json, "jsonData", "CoinsCount"},
      {"UpdatePlayerStringData", R"({"dataKey": "CurrentMatchThreeLevel", "dataVal": "20 levels"})"_json, "dataVal",
       "CurrentMatchThreeLevel"},
      {"UpdatePlayerStringData", R"({"dataKey": "CurrentMatchThreeLevel", "dataVal": "0"})"_json, "dataVal",
       "CurrentMatchThreeLevel"},
      {"UpdateStarTournamentScore", Tournament(1, lastLevel + 1), "LastLevel"},
      // One level won since the last report.
      {"UpdateStarTournamentScore", Tournament(4, 20), "StarsToAdd"},
      {"UpdateStarTournamentScore", Tournament(1, 19), "StarsToAdd"},
      {"UpdateStarTournamentScore", Tournament(1, 20, "Bob"), "PlayerName"},
      {"UpdateStarTournamentScore", Tournament(1, 20, "#JOIN¤REQUEST#"), "PlayerName"},
      // Levels 1 to 19 give 57 stars, of which 3 were given.
      {"UpdateClanChestStars", Chest(55), "stars"},
  };
  Ask(ann, "UpdatePlayerJSONData", R"({"jsonData": {"TotalStars": "57"}})"_json);
  const Json before = State();
  for (const auto& [request, attributes, field, key] : cases) {
    Json refusal = Json::Object({{field, "INVALID"}});
    if (key) refusal.Set(std::string(field) + "." + key, "INVALID");
    EXPECT_EQ(ErrorOf(ann, request, attributes), refusal) << request << attributes.Dump();
    EXPECT_EQ(State(), before) << request << attributes.Dump();
  }
  // The name is the account's own once cleaned as every name is.
  Ask(ann, "UpdateStarTournamentScore", Tournament(3, 20, " Ann\u200B"));
  Ask(ann, "UpdateClanChestStars", Chest(54));
  EXPECT_EQ(ErrorOf(ann, "UpdateClanChestStars", Chest(1)), R"({"stars": "INVALID"})"_json);
}

TEST_F(Progress, AGameThatPlayedOfflineSendsItsSummedStarsWithTheNextWin) {
  // Levels 20 to 29 won offline, then level 30 online: each report sums all that waited. The chest's share of the
  // levels before comes later, as when the game held a record built offline.
  SetLevel(ann, 31);
  Ask(ann, "UpdatePlayerScore", Ranked(57 + 33, 31));
  Ask(ann, "UpdateClanChestStars", Chest(33));
  Ask(ann, "UpdateClanChestStars", Chest(54));
  Ask(ann, "UpdateStarTournamentScore", Tournament(33, 30));
  EXPECT_EQ(Ask(ann, "GetStarTournament")["currentGroup"]["Players"].At(0)["StarCount"], Json(3 + 33));
  EXPECT_EQ(Ask(ann, "GetCurrentClanChestEventData")["eventData"]["currentStars"], Json(3 + 33 + 54));

  // The whole campaign, three stars every level.
  SetLevel(ann, lastLevel + 1);
  Ask(ann, "UpdatePlayerScore", Ranked(3 * lastLevel, lastLevel + 1));
  Ask(ann, "UpdateStarTournamentScore", Tournament(3 * (lastLevel - 30), lastLevel));
  Ask(ann, "UpdateClanChestStars", Chest(3 * (lastLevel - 30)));
  EXPECT_EQ(Ask(ann, "GetLeaderboards", R"({"country": "DE"})"_json)["LB_WORLD_SELF"].At(0)["totalStars"],
            Json(3 * lastLevel));
}

// Each server bounds levels by the campaign of its own content, even two at once on one folder.
TEST_F(Progress, EachServerBoundsLevelsByItsOwnContent) {
  const auto serverOf = [&](int maxLevels) {
    options.content.Override("ExternalSystem/DefaultConfigs/MISCELLANEOUS_CONFIG",
                             Json::Object({{"MaxLevels", maxLevels}}).Dump());
    return std::make_unique<Server>(options);
  };
  const std::unique_ptr<Server> fifty = serverOf(50);
  const std::unique_ptr<Server> eighty = serverOf(80);
  // The level that a new player on that server may report, or the refusal.
  const auto report = [&](Server& server, int level) {
    const Json device = R"({"id": "a device of its own", "secret": "the secret of a device of its own"})"_json;
    const auto send = [&](const Json& message) {
      return server.Exchange(Json::Object({{"device", device}, {"requests", Json::Array({message})}}), now)["answers"]
          .At(0);
    };
    const Json session = send(R"({"name": "DeviceAuthentication", "attributes": {"displayName": "Zoe"}})"_json);
    return send(Json::Object({{"name", "UpdatePlayerScore"},
                              {"token", session["scriptData"]["authToken"]},
                              {"attributes", Ranked(0, level)}}))["error"];
  };
  EXPECT_EQ(report(*fifty, 51), Json());
  EXPECT_EQ(report(*fifty, 60), R"({"currentLevel": "INVALID"})"_json);
  EXPECT_EQ(report(*eighty, 60), Json());
  EXPECT_EQ(report(*eighty, 81), Json());
  EXPECT_EQ(report(*eighty, 82), R"({"currentLevel": "INVALID"})"_json);
}

// A cloud save written before the bounds held, as the store kept it.
Json WriteUnboundSave(Request& request) {
  request.db.Execute(R"(INSERT INTO player_data VALUES (?1, 'CurrentMatchThreeLevel', '1000000'),
                                                       (?1, 'TotalStars', '3000000')
                        ON CONFLICT DO UPDATE SET value = excluded.value)",
                     {request.userId});
  return {};
}

class OldSaves : public BackendTest {
 protected:
  OldSaves() {
    Catalogue catalogue = Catalogue::OfEveryTopic();
    catalogue.Handle("WriteUnboundSave", WriteUnboundSave);
    Restart(std::move(catalogue));
  }
};

// Clans and players rank by one bound: the campaign's end.
TEST_F(OldSaves, ScoreNoMoreThanTheCampaignGives) {
  const Player ann = NewPlayer("Ann");
  SetLevel(ann, 20);
  const Json clanId = Ask(ann, "CreateClan",
                          R"({"clanName": "Owls", "clanBadge": "clan_badge_1", "clanDesc": "", "clanType": "Open",
                              "requiredLevel": 0})"_json)["result"]["teamId"];
  Ask(ann, "WriteUnboundSave");
  const int most = 3 * Campaign(options).HighestLevel();
  EXPECT_EQ(Ask(ann, "GetMyClan")["result"]["score"], Json(most));
  const Json boards = Ask(ann, "GetLeaderboards", R"({"country": "DE"})"_json);
  EXPECT_EQ(boards["LB_WORLD_SELF"].At(0)["totalStars"], Json(most));
  EXPECT_EQ(boards["LB_CLAN"].At(0)["teamId"], clanId);
  EXPECT_EQ(boards["LB_CLAN"].At(0)["LAST-score"], Json(most));
}

}  // namespace
}  // namespace Quindle::Backend
