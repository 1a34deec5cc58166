/*
 * Plays clans through the requests of several players: founding, joining, handing over, chat and
 * the giving of lives. A test calls Found first, which keeps the clan's id in `clan`; InClan,
 * About, Say, Chat and NewMember then build their requests around that id. Results are read from
 * the answers, from the chat and from the pushes that Heard collects. Limits of time are tested by
 * moving the shared clock `now`.
 */
#include "platform/outside/clan_protocol.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

using namespace ClanMessageConstants;
using Texts = std::vector<std::string>;

class Clans : public BackendTest {
 protected:
  // Leaves out the name, so that the same object serves EditClan as it is and CreateClan once
  // clanName is added.
  static Json Settings(const char* type, int requiredLevel = 0) {
    return Json::Object(
        {{"clanBadge", "clan_badge_3"}, {"clanDesc", ""}, {"clanType", type}, {"requiredLevel", requiredLevel}});
  }

  // Its id becomes `clan`.
  void Found(const Player& leader, const char* name, const char* type, int requiredLevel = 0) {
    // A second call replaces the id, so a test with two clans has to found last the one that its
    // helpers should address.
    clan =
        Ask(leader, "CreateClan", Settings(type, requiredLevel).Set("clanName", name))["result"]["teamId"].AsString();
  }

  // Sets the id under both names because requests differ in which they read: JoinClan reports
  // errors under clanId, ListTeamChat under teamId.
  Json InClan(Json more = Json::Object()) { return more.Set("clanId", clan).Set("teamId", clan); }
  Json About(const Player& player) { return InClan().Set("playerID", player.userId); }
  // Null means that the message was not refused. A refusal under another key, such as teamId for a
  // stranger, reads as null too.
  Json Say(const Player& player, const std::string& text) {
    return ErrorOf(player, "SendTeamChatMessage", InClan().Set("message", text))["message"];
  }

  // At a level where clans are open.
  Player NewPlayer(const std::string& name, int level = 20) {
    // The base class must be named here: a plain NewPlayer(name) would pick this very method, with
    // its default level, and recurse without end.
    const Player player = BackendTest::NewPlayer(name);
    SetLevel(player, level);
    return player;
  }

  // Makes a member only while the clan is open and its required level is at most 20. In a closed
  // clan the player would merely have applied.
  Player NewMember(const std::string& name) {
    const Player player = NewPlayer(name);
    Ask(player, "JoinClan", InClan());
    return player;
  }

  void Save(const Player& player, const char* key, const char* value) {
    Ask(player, "UpdatePlayerStringData", Json::Object({{"dataKey", key}, {"dataVal", value}}));
  }

  Json MyClan(const Player& player) { return Ask(player, "GetMyClan")["result"]; }
  Json Chat(const Player& player) { return Ask(player, "ListTeamChat", InClan().Set("entryCount", 50))["messages"]; }
  // The chat lists the newest first, so this has to be called before anything else is posted.
  std::string NewestId(const Player& player) { return Chat(player).At(0)["id"].AsString(); }

  Texts Heard(const Player& player) {
    Texts texts;
    for (const Json& push : PushesFor(player)) texts.push_back(push["data"]["message"].AsString());
    return texts;
  }

  // These are set up before `clan` is constructed, so NewPlayer must not touch it.
  const Player ann = NewPlayer("Ann");
  const Player bob = NewPlayer("Bob");
  std::string clan;
};

TEST_F(Clans, ARecordRanksItsMembersFromTheirCloudSaves) {
  Found(ann, "Füße", "Open");
  Save(ann, "TotalStars", "30");
  Save(bob, "CurrentMatchThreeLevel", "40");
  Save(bob, "TotalStars", "110");
  // The stars were saved before this, as the record is made while Bob joins. His 110 put him first
  // and Ann's 30 second, though she founded the clan.
  const Json record = Ask(bob, "JoinClan", InClan())["result"];

  EXPECT_EQ(record["owner"]["id"], ann.userId);
  EXPECT_EQ(record["score"], 110 + 30);
  EXPECT_EQ(record["lbdata"].At(0)["currentLevel"], 40);
  EXPECT_EQ(record["lbdata"].At(1)["userName"], "Ann");
  EXPECT_EQ(record["lbdata"].At(1)["rank"], 2);
  EXPECT_EQ(record["lbdata"].At(1)["when"], "2026-03-04T12:00Z");
  EXPECT_EQ(record["members"].At(0)["online"], true);
  EXPECT_EQ(Heard(ann), Texts{JOINED_CLAN});
  EXPECT_EQ(ErrorOf(bob, "JoinClan", InClan())["clanId"], "ALREADY_IN_A_CLAN");
  EXPECT_EQ(ErrorOf(bob, "CreateClan", Settings("Open").Set("clanName", "Second"))["clanId"], "ALREADY_IN_A_CLAN");
}

TEST_F(Clans, NamesCountCharactersAndSearchesAreLiteral) {
  // Two characters are left without the spaces. Counted in bytes they would be four, as many as in
  // "Owls", which is accepted.
  EXPECT_EQ(ErrorOf(ann, "CreateClan", Settings("Open").Set("clanName", " üß "))["clanName"], "INVALID");
  Found(NewPlayer("Cy", 50), "Füße", "Open", 50);
  Found(bob, "Owls", "Open");
  const auto found = [&](const char* filter) {
    Texts names;
    const Json answer = Ask(ann, "SearchClan", Json::Object({{"NameFilter", filter}}));
    for (const Json& record : answer["result"].Items()) names.push_back(record["teamName"].AsString());
    return names;
  };
  EXPECT_EQ(found(""), (Texts{"Owls", "Füße"}));
  // Ignoring case has to work beyond ASCII, for Ü as well.
  EXPECT_EQ(found("FÜß"), Texts{"Füße"});
  // As a pattern of SQL's LIKE this would match every clan. As literal text it is in no name.
  EXPECT_EQ(found("%%%"), Texts{});
}

TEST_F(Clans, ClansOpenAtTheirLevelWhateverAClanRequires) {
  const Player novice = NewPlayer("Cy", ClanRules::CLAN_UNLOCK_LEVEL - 1);
  EXPECT_EQ(ErrorOf(novice, "CreateClan", Settings("Open").Set("clanName", "Foxes"))["clanId"], "LEVEL_TOO_LOW");
  Found(ann, "Owls", "Open");
  EXPECT_EQ(ErrorOf(novice, "JoinClan", InClan())["clanId"], "LEVEL_TOO_LOW");
  Ask(ann, "EditClan", InClan(Settings("Close")));
  EXPECT_EQ(ErrorOf(novice, "JoinClan", InClan())["clanId"], "LEVEL_TOO_LOW");
  SetLevel(novice, ClanRules::CLAN_UNLOCK_LEVEL);
  // Null instead of a clan's record: the clan is closed by now, so the novice has only applied.
  EXPECT_EQ(Ask(novice, "JoinClan", InClan()), Json());
  Ask(ann, "AcceptJoinClanRequest", About(novice));
  EXPECT_EQ(MyClan(novice)["teamId"], clan);
}

TEST_F(Clans, ALeaderAsksForNoHigherLevelThanTheirOwnButKeepsAnInheritedOne) {
  EXPECT_EQ(ErrorOf(ann, "CreateClan", Settings("Open", 21).Set("clanName", "Owls"))["requiredLevel"], "INVALID");
  Found(ann, "Owls", "Open", 20);
  Ask(bob, "JoinClan", InClan());
  SetLevel(ann, 50);
  Ask(ann, "EditClan", InClan(Settings("Open", 50)));
  EXPECT_EQ(ErrorOf(ann, "EditClan", InClan(Settings("Open", 55)))["requiredLevel"], "INVALID");
  // Bob, at level 20, takes over a clan that requires 50.
  Ask(ann, "LeaveClan");
  EXPECT_EQ(ErrorOf(bob, "EditClan", InClan(Settings("Open", 55)))["requiredLevel"], "INVALID");
  // He may change the type and keep the 50, although it is above his own level. Once he has
  // lowered it to 20 the inherited value is gone, and 50 is refused like any other level above
  // his.
  Ask(bob, "EditClan", InClan(Settings("Close", 50)));
  Ask(bob, "EditClan", InClan(Settings("Close", 20)));
  EXPECT_EQ(ErrorOf(bob, "EditClan", InClan(Settings("Close", 50)))["requiredLevel"], "INVALID");
}

TEST_F(Clans, TheRequiredLevelAndTheCapacityHold) {
  SetLevel(ann, 50);
  Found(ann, "Owls", "Open", 50);
  EXPECT_EQ(ErrorOf(bob, "JoinClan", InClan())["clanId"], "LEVEL_TOO_LOW");
  Ask(ann, "EditClan", InClan(Settings("Close")));
  // Bob applies while the clan is closed and his application waits while others fill it. Accepting
  // him later must not get round the capacity.
  Ask(bob, "JoinClan", InClan());
  Ask(ann, "EditClan", InClan(Settings("Open")));
  // Ann is the first member, so the 49 who join here bring the clan to 50.
  for (int member = 2; member <= 50; ++member) NewMember("Member " + std::to_string(member));
  EXPECT_EQ(ErrorOf(NewPlayer("Cy"), "JoinClan", InClan())["clanId"], "FULL");
  EXPECT_EQ(ErrorOf(ann, "AcceptJoinClanRequest", About(bob))["clanId"], "FULL");
}

TEST_F(Clans, AClosedClanTakesApplications) {
  Found(ann, "Owls", "Close");
  EXPECT_EQ(ErrorOf(ann, "AcceptJoinClanRequest", About(bob))["playerID"], "HAS_NOT_APPLIED");
  EXPECT_EQ(Ask(bob, "JoinClan", InClan()), Json());
  // The repeated application is answered with a warning and not announced again: Ann hears of just
  // one.
  EXPECT_EQ(Ask(bob, "JoinClan", InClan())["warning"], "ALREADYAPPLIED");
  EXPECT_EQ(Heard(ann), Texts{JOIN_REQUEST + bob.userId + "#Bob"});

  // Deleting the message withdraws the application too, which is why Bob can apply again without a
  // warning.
  Ask(ann, "DeleteClanMessage", InClan().Set("messageId", NewestId(ann)));
  EXPECT_EQ(Ask(bob, "JoinClan", InClan()), Json());
  Ask(ann, "AcceptJoinClanRequest", About(bob));
  // Only the notice that he joined. The application left the chat when it was accepted.
  EXPECT_EQ(Chat(bob).Size(), 1u);
  Ask(ann, "KickClanMember", About(bob));
  EXPECT_EQ(Heard(bob), (Texts{JOINED_CLAN, KICKED_CLAN_MEMBER}));
  // The notice of a kick comes from the member who was removed, not from the leader.
  EXPECT_EQ(Chat(ann).At(0)["fromId"], bob.userId);
  EXPECT_EQ(MyClan(bob), Json());
}

TEST_F(Clans, ALeaderWhoGoesHandsOverAndTheLastMemberEndsTheClan) {
  Found(ann, "Owls", "Open");
  Ask(bob, "JoinClan", InClan());
  // After the marker of an announcement, this name would end a marker of its own.
  const Player cy = NewMember("KICKED¤MEMBER#");
  Ask(ann, "LeaveClan");
  // Bob joined before Cy, so the clan passes to him.
  EXPECT_EQ(MyClan(cy)["owner"]["id"], bob.userId);
  // Deleting a profile counts as leaving: the clan is handed over and the others are told, just as
  // when Ann left.
  Ask(bob, "DeleteProfile");
  // The ¤ of Cy's name arrives as "?", so that the text after the announcement's marker can't
  // complete another one.
  EXPECT_EQ(Heard(cy), (Texts{JOINED_CLAN, LEFT_CLAN, ANNOUNCEMENT + std::string("Bob"), LEFT_CLAN,
                              ANNOUNCEMENT + std::string("KICKED?MEMBER#")}));
  Ask(cy, "LeaveClan");
  EXPECT_EQ(ErrorOf(cy, "GetClanDetail", InClan())["clanId"], "UNKNOWN");
}

TEST_F(Clans, StrangersAndPlainMembersAreRefused) {
  const Player stranger = NewPlayer("Cy");
  Found(stranger, "Foxes", "Open");
  Found(ann, "Owls", "Open");
  Ask(bob, "JoinClan", InClan());
  // Carries the fields of all the requests below, so that a refusal is about the sender's role and
  // not about something left out.
  const Json all = InClan(Settings("Close"))
                       .Set("playerID", ann.userId)
                       .Set("messageId", NewestId(ann))
                       .Set("messageIds", Json::Array({NewestId(ann)}))
                       .Set("message", "Hi")
                       .Set("entryCount", 50);
  for (const char* request : {"EditClan", "AcceptJoinClanRequest", "KickClanMember", "DeleteClanMessage"}) {
    EXPECT_EQ(ErrorOf(bob, request, all)["clanId"], "NOT_THE_LEADER") << request;
    EXPECT_EQ(ErrorOf(stranger, request, all)["clanId"], "NOT_A_MEMBER") << request;
  }
  EXPECT_EQ(ErrorOf(stranger, "DeleteClanMessages", all)["clanId"], "NOT_A_MEMBER");
  EXPECT_EQ(ErrorOf(stranger, "ListTeamChat", all)["teamId"], "NOT_A_MEMBER");
  EXPECT_EQ(ErrorOf(stranger, "SendTeamChatMessage", all)["teamId"], "NOT_A_MEMBER");
  // A plain member may send this request, but the id is that of the notice that Bob joined, which
  // is not his to delete.
  EXPECT_EQ(ErrorOf(bob, "DeleteClanMessages", all)["messageIds"], "INVALID");
  EXPECT_EQ(ErrorOf(ann, "KickClanMember", About(stranger))["playerID"], "INVALID");
  EXPECT_EQ(ErrorOf(ann, "KickClanMember", About(ann))["playerID"], "INVALID");
  // The words before the marker show that it is refused anywhere in a text, not only at its start.
  for (const char* marker :
       {ASK_LIVES, SEND_LIFE, JOIN_REQUEST, JOINED_CLAN, LEFT_CLAN, KICKED_CLAN_MEMBER, ANNOUNCEMENT})
    EXPECT_EQ(Say(bob, std::string("so ") + marker), "INVALID") << marker;
  EXPECT_EQ(Chat(ann).Size(), 1u);
}

TEST_F(Clans, TheChatListsItsLastFiftyNewestFirstUnderThePushedIds) {
  Found(ann, "Owls", "Open");
  for (int number = 1; number <= 52; ++number) {
    Say(ann, std::to_string(number));
    // Four seconds apart, at most 3 messages fall within ten seconds and 15 within a minute, so
    // the limits on sending stay out of the way.
    now = now.AddSeconds(4);
  }
  const Json chat = Chat(ann);
  ASSERT_EQ(chat.Size(), 50u);
  EXPECT_EQ(chat.At(0)["message"], "52");
  // Of 52 messages the last 50 remain, from "52" down to "3".
  EXPECT_EQ(chat.At(49)["message"], "3");
  EXPECT_EQ(PushesFor(ann).back()["data"]["chatMessageId"], chat.At(0)["id"]);
}

// No one typing sends more than five messages in ten seconds, or twenty in a minute.
TEST_F(Clans, AMemberWhoSendsFasterThanAnyoneTypesIsToldToWait) {
  Found(ann, "Owls", "Open");
  Ask(bob, "JoinClan", InClan());
  const DateTime start = now;
  // At 5 and 9.9 the five messages from 0 to 4 all lie within ten seconds. At 10.5 the first has
  // aged out, and the two refused ones don't count, or this one would fail as well. By 51 twenty
  // have been accepted, so 54 is too many within the minute; at 61 the earliest has aged out.
  const struct {
    double second;
    const char* answer;
  } sends[] = {
      {0, ""},  {1, ""},  {2, ""},  {3, ""},  {4, ""},  {5, "TOO_MANY"}, {9.9, "TOO_MANY"}, {10.5, ""},
      {12, ""}, {15, ""}, {18, ""}, {21, ""}, {24, ""}, {27, ""},        {30, ""},          {33, ""},
      {36, ""}, {39, ""}, {42, ""}, {45, ""}, {48, ""}, {51, ""},        {54, "TOO_MANY"},  {61, ""},
  };
  Texts said;
  for (const auto& [second, answer] : sends) {
    now = start.AddSeconds(second);
    const std::string text = "at " + std::to_string(second);
    EXPECT_EQ(Say(ann, text), *answer ? Json(answer) : Json()) << second;
    if (!*answer) said.push_back(text);
    // Others are not held back.
    if (*answer) EXPECT_EQ(Say(bob, "and Bob"), Json());
  }
  // Bob also hears notices and his own messages, hence the filter. What is left shows that refused
  // messages were not pushed.
  Texts heard;
  for (const std::string& text : Heard(bob))
    if (text.starts_with("at ")) heard.push_back(text);
  EXPECT_EQ(heard, said);
}

// However many apply, the members' last fifty messages stay, and a newer application replaces the oldest.
TEST_F(Clans, ApplicationsNeverPushMessagesOut) {
  Found(ann, "Owls", "Close");
  for (int number = 1; number <= 50; ++number) {
    Say(ann, std::to_string(number));
    now = now.AddSeconds(4);
  }
  std::vector<Player> applicants;
  for (int number = 1; number <= 25; ++number) {
    applicants.push_back(NewPlayer("Applicant " + std::to_string(number)));
    Ask(applicants.back(), "JoinClan", InClan());
  }
  const Json chat = Chat(ann);
  // The 50 asked for limits the members' messages only; the newest 20 applications come on top.
  EXPECT_EQ(chat.Size(), 50u + 20u);
  Texts messages;
  for (const Json& record : chat.Items())
    if (!record["message"].AsString().starts_with(JOIN_REQUEST)) messages.push_back(record["message"].AsString());
  ASSERT_EQ(messages.size(), 50u);
  EXPECT_EQ(messages.front(), "50");
  EXPECT_EQ(messages.back(), "1");
  // Of 25 applications the first 5 were dropped. Index 4 is the last of those and index 5 the
  // oldest that still stands.
  EXPECT_EQ(ErrorOf(ann, "AcceptJoinClanRequest", About(applicants[4]))["playerID"], "HAS_NOT_APPLIED");
  Ask(ann, "AcceptJoinClanRequest", About(applicants[5]));
  Ask(ann, "AcceptJoinClanRequest", About(applicants.back()));
}

TEST_F(Clans, ALifeRequestWaitsSixHoursInAnyClanAndReplacesTheLast) {
  Found(ann, "Owls", "Open");
  Ask(bob, "JoinClan", InClan());
  EXPECT_EQ(Say(bob, ASK_LIVES), Json());
  EXPECT_EQ(MyClan(bob)["askLivesTicks"], now.Ticks());
  const std::string first = NewestId(ann);
  // Six hours are 21600 seconds, so this is one second short.
  now = now.AddSeconds(21599);
  EXPECT_EQ(Say(bob, ASK_LIVES), "TOO_SOON");
  now = now.AddSeconds(1);
  EXPECT_EQ(Say(bob, ASK_LIVES), Json());
  EXPECT_EQ(Say(ann, SEND_LIFE + first), "NO_SUCH_REQUEST");
  Ask(ann, "DeleteClanMessages", InClan().Set("messageIds", Json::Array({first})));

  Ask(bob, "LeaveClan");
  Found(bob, "Foxes", "Open");
  // Bob asked a moment ago in the other clan. The wait belongs to the player, not to the clan.
  EXPECT_EQ(Say(bob, ASK_LIVES), "TOO_SOON");
}

TEST_F(Clans, FiveOthersGiveALifeEach) {
  Found(ann, "Owls", "Open");
  Ask(bob, "JoinClan", InClan());
  Say(ann, ASK_LIVES);
  const std::string request = NewestId(ann);
  EXPECT_EQ(Say(ann, SEND_LIFE + request), "OWN_REQUEST");
  EXPECT_EQ(Say(bob, SEND_LIFE + request), Json());
  const std::string gift = NewestId(ann);
  // While the request is still open, Bob may delete neither it nor his own gift.
  for (const std::string& id : {gift, request})
    EXPECT_EQ(ErrorOf(bob, "DeleteClanMessages", InClan().Set("messageIds", Json::Array({id})))["messageIds"],
              "INVALID");
  EXPECT_EQ(Say(bob, SEND_LIFE + request), "ALREADY_GIVEN");
  for (const char* name : {"Cy", "Di", "Ed", "Flo"}) EXPECT_EQ(Say(NewMember(name), SEND_LIFE + request), Json());
  // Bob and the four above make five, which closes the request to a sixth.
  EXPECT_EQ(Say(NewMember("Gus"), SEND_LIFE + request), "NO_SUCH_REQUEST");

  // Now that the request is complete, both may delete, and the second deletion of the same ids has
  // to succeed too.
  for (const Player& member : {bob, ann})
    Ask(member, "DeleteClanMessages", InClan().Set("messageIds", Json::Array({gift, request})));
  const Json chat = Chat(ann);
  for (const Json& message : chat.Items()) EXPECT_EQ(message["message"], JOINED_CLAN);

  const Json lives = Ask(ann, "GetLifeInventory")["result"];
  // The lives are kept apart from the chat, so they outlast the deleted messages.
  ASSERT_EQ(lives.Size(), 5u);
  EXPECT_EQ(lives.At(0)["senderName"], "Bob");
  EXPECT_EQ(ErrorOf(bob, "DeleteLifeInventoryItem", lives.At(0))["ID"], "UNKNOWN");
  Ask(ann, "DeleteLifeInventoryItem", lives.At(0));
  const Json connecting = R"({"configCode": "android_v1_0_config_segment_a"})"_json;
  EXPECT_EQ(Ask(ann, "GetAdditionalDataOnConnect", connecting)["Lives"].Size(), 4u);

  EXPECT_EQ(MyClan(ann)["weeklyHelp"], 5);
  // A Monday, five days after the test's start on a Wednesday: the weekly count begins anew.
  now = DateTime(2026, 3, 9);
  EXPECT_EQ(MyClan(ann)["weeklyHelp"], 0);
}

TEST_F(Clans, NoOneGivesMoreThanTenLivesInAnHour) {
  Found(ann, "Owls", "Open");
  Ask(bob, "JoinClan", InClan());
  now = DateTime(2026, 3, 4, 12, 59, 0);
  std::vector<std::string> requests;
  // One request more than a player may answer in an hour. Each comes from a new member, because
  // nobody may ask twice within six hours.
  for (int number = 0; number <= ClanRules::MAX_HELP_PER_HR; ++number) {
    Say(NewMember("Asker " + std::to_string(number)), ASK_LIVES);
    requests.push_back(NewestId(ann));
  }
  // All of these gifts are sent at the same instant, so the limit on typed messages does not apply
  // to them.
  for (int number = 0; number < ClanRules::MAX_HELP_PER_HR; ++number)
    EXPECT_EQ(Say(bob, SEND_LIFE + requests[number]), Json()) << number;
  EXPECT_EQ(Say(bob, SEND_LIFE + requests.back()), "TOO_MANY");
  // The request itself is still open: the limit is on the giver.
  EXPECT_EQ(Say(ann, SEND_LIFE + requests.back()), Json());
  // Only a minute has passed since Bob's gifts. The count follows the hours of the clock, not the
  // last sixty minutes.
  now = DateTime(2026, 3, 4, 13, 0, 0);
  EXPECT_EQ(Say(bob, SEND_LIFE + requests.back()), Json());
}

}  // namespace
}  // namespace Quindle::Backend
