// The clan screens in the whole game, on the embedded backend.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/account/account_events.h"
#include "core/account/server_time.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/texts/language_manager.h"
#include "driver/harness.h"
#include "driver/other_players.h"
#include "economy/lives/lives_manager.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/button.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"
#include "social/clans/page/clan_lists.h"

namespace Quindle {
namespace {

using namespace ClanMessageConstants;

ClanManager& Clans() { return ClanManager::Instance(); }
UserData& Player() { return LocalDataManager::Instance().UserData(); }

// Each test starts at home with a level 60 player in no clan and Mia as the founder of the Night
// Owls. `game` is declared first and so boots first; `others` is optional so that it can be made
// in the constructor's body, once the home screen is reached.
class ClanPage : public testing::Test {
 protected:
  ClanPage() {
    game.Run("home");
    CustomDataManager::Instance()->SetInt("PlayerNamePopupShown", 1);
    others.emplace();
    mia = others->Add("Mia");
    owls = others->FoundClan(mia, "Night Owls");
  }

  void JoinOwls() {
    Player().JoinClanBonusGiven();
    game.Run("tap ClanTab\ntap ViewClan\ntap JoinClan\nuntil ChatPanel\nwait 0.5");
  }

  // Asked as Mia, so this is what the backend holds, not what the game shows. The newest message
  // comes first, and at most 50 are asked for, so sizes compared with it must stay below that.
  Json Chat() {
    return others->Ask(mia, "ListTeamChat", Json::Object({{"teamId", owls}, {"entryCount", 50}}))["messages"];
  }

  // Hands the game the chat's newest message, as the backend would. Returns its id.
  std::string PushNewest() {
    const Json record = Chat().At(0);
    AccountEvents::Instance().TeamChatMessageReceived.Raise(record);
    game.Step(5);
    return record["id"].AsString();
  }

  std::string MiaAsks() {
    others->Say(mia, owls, ASK_LIVES);
    return PushNewest();
  }

  // The giver has to be a member before the gift is sent, and joining first also leaves the gift
  // as the newest message. Nothing is pushed here: a test that wants the game to hear of the gift
  // calls PushNewest() next.
  void SomeoneGives(const std::string& name, const std::string& requestId) {
    const auto giver = others->Add(name);
    others->Join(giver, owls);
    others->Say(giver, owls, SEND_LIFE + requestId);
  }

  // A push of a message that the backend never held, as a confused one sends it.
  void Hear(const std::string& id, const std::string& text) {
    AccountEvents::Instance().TeamChatMessageReceived.Raise(
        Json::Object({{"id", id}, {"teamId", owls}, {"fromId", mia.id}, {"who", "Mia"}, {"message", text}}));
  }

  // The player asks, and the chat is filled up to `held` messages after the request.
  std::string AskAndFillTheChatTo(std::size_t held) {
    // The request goes through the real button, so the backend has to hold it before it can be
    // pushed and its id returned.
    Node::FindActive("AskLives")->Get<Button>()->Click();
    game.Until([this] { return Chat().At(0)["message"] == Json(ASK_LIVES); }, "the request");
    const std::string request = PushNewest();
    // No step runs between these pushes, so the loop ends only because the list grows while the
    // event is raised. Each text needs an id of its own, as a repeated one takes no further place.
    for (int number = 0; Clans().MessageList().size() < held; ++number) Hear(fmt::format("text-{}", number), "hi");
    return request;
  }

  // Mia may do this as the clan's founder. Only the backend is told; no push is raised for the
  // game.
  void KickThePlayer() {
    others->Ask(mia, "KickClanMember", Json::Object({{"clanId", owls}, {"playerID", Clans().PlayerId()}}));
  }

  Harness game{{.level = 60, .noTutorial = true}};
  std::optional<OtherPlayers> others;
  OtherPlayers::Player mia;
  std::string owls;
};

TEST_F(ClanPage, FoundingChecksTheFormAndPaysOnTheAnswer) {
  // The two letters take four bytes in UTF-8, so this refusal shows that the minimum of three
  // counts characters and not bytes.
  game.Run("tap ClanTab\ntap CreateTab\ntap ClanNameField\ntype üß\ntap CreateClan");
  game.Until("A clan's name needs at least 3 characters.", 1);
  // The third letter makes the name long enough. The first tap on More asks for level 50; the
  // second would ask for 100, which a level 60 player may not, so 50 stays.
  game.Run(R"(tap ClanNameField
    type e
    tap ChooseBadge
    tap clan_badge_7
    tap RequiredLevel/More
    tap RequiredLevel/More
    until Reach level 100 to ask for more.)");
  // Brings the balance to exactly 99, which is too little. The 31 coins added later make 130, from
  // which the cost is taken and to which the joining bonus is added.
  Player().AddCoins(99 - Player().CoinsCount());
  game.Tap("CreateClan");
  EXPECT_FALSE(Clans().MyClan());

  Player().AddCoins(31);
  // Name, badge and level are not entered again, so the form has to keep them through the refusal
  // for the checks below to hold.
  game.Run("wait 1\ntap ClanTab\ntap CreateClan\nuntil Welcome to the clan!\nhome\ntap ClanTab\nwait 2");
  EXPECT_EQ(Player().CoinsCount(), 130 - ClanManager::CREATE_COST + ClanManager::JOIN_BOUNS);
  EXPECT_EQ(Clans().MyClan()->ClanName(), "üße");
  EXPECT_EQ(Clans().MyClan()->ClanBadge(), "clan_badge_7");
  EXPECT_EQ(Clans().MyClan()->RequiredLevel(), 50);

  // One tap on Less undoes the one step that More took, from 50 to 0.
  game.Run("tap MembersTab\ntap ClanInfo\ntap Edit\ntap Less\ntap ChangeType\ntap Save\nwait 1");
  EXPECT_EQ(Clans().MyClan()->ClanType(), eClanType::Close);
  EXPECT_EQ(Clans().MyClan()->RequiredLevel(), 0);
  game.Run("tap ClanInfo\ntap Leave\ntap Confirm\nuntil NoClanPanel");
}

TEST_F(ClanPage, AStubLeadsToASwitchThatLeavesTheOldChatBehind) {
  others->Say(mia, owls, "Hoot");
  JoinOwls();
  EXPECT_TRUE(game.IsShown("Hoot"));
  // The notice of the player's joining is the newest message, so Mia's words are the second.
  const Json stale = Chat().At(1);
  const std::string foxes = others->FoundClan(others->Add("Finn", 50), "Foxes", "Open", 50);
  game.Run("home");
  // The stub has only an id and a name. Waiting for Finn, a member, makes sure that the popup has
  // fetched the rest before the player joins.
  OpenPopup(eGamePopups::CLAN_INFO_POPUP, {ClanInfo(foxes, "Foxes")});
  game.Run("until Finn\ntap JoinClan\ntap Yes\nuntil Banner\nwait 1");
  EXPECT_EQ(Clans().MyClan()->ClanId(), foxes);
  // A message from the clan that the player has just left arrives late, and must not appear in the
  // new clan's chat.
  AccountEvents::Instance().TeamChatMessageReceived.Raise(stale);
  game.Step();
  EXPECT_FALSE(game.IsShown("Hoot"));
}

TEST_F(ClanPage, TheInfoPopupSaysWhyAPlayerStaysOutside) {
  OpenPopup(eGamePopups::CLAN_INFO_POPUP,
            {ClanInfo(others->FoundClan(others->Add("Al", 100), "Aces", "Open", 100), "Aces")});
  game.Run("until Al\ntap JoinClan\nuntil Your level is too low for this clan.\nhome");
  // A closed clan offers Apply in place of JoinClan. The application leaves the player without a
  // clan, and a second one is answered with a notice.
  OpenPopup(eGamePopups::CLAN_INFO_POPUP, {ClanInfo(others->FoundClan(others->Add("Bo"), "Bats", "Close"), "Bats")});
  game.Run("until Bo\ntap Apply\nuntil Your application is on its way!\ntap Apply\nuntil You have applied already.");
  EXPECT_FALSE(Clans().MyClan());
}

TEST_F(ClanPage, OnlyTheLatestSearchIsShown) {
  others->FoundClan(others->Add("Finn"), "Foxes");
  game.Run("tap ClanTab\ntap SearchTab");
  const auto panel = Node::FindAll<SearchClanPanel>().at(0);
  // Both searches start without a game step between them, so the second begins before the game has
  // moved on from the first. Only the Foxes match the second.
  for (const char* query : {"owls", "fox"}) {
    panel->GetNode().GetInChildren<InputField>()->SetText(query);
    panel->SearchBtnDelegate();
  }
  game.Until("Foxes", 1);
  EXPECT_FALSE(game.IsShown("Night Owls"));
}

TEST_F(ClanPage, AGiftIsPaidOnlyWhenItWasSentAndTenTimesAnHour) {
  JoinOwls();
  MiaAsks();
  EXPECT_EQ(ClanBadgeCount(), 2);
  const int coins = Player().CoinsCount();
  CustomDataManager& store = *CustomDataManager::Instance();
  // The help is tapped without a connection, so it earns no coins and uses up none of the hour's
  // ten, even once the network is back.
  game.Run("network off\ntap Help\nnetwork on\nwait 4");
  EXPECT_EQ(Player().CoinsCount(), coins);
  EXPECT_EQ(store.GetInt("HelpCount"), 0);

  const DateTime now = ServerTime::Instance()->GetServerUTCTime();
  // The count holds for the hour named here: year, month, day and hour of the server's time,
  // joined without separators. Under another hour's name the ten would not block the next tap.
  store.SetString("HelpCurrentHr", Format("{0}{1}{2}{3}", now.Year(), now.Month(), now.Day(), now.Hour()));
  store.SetInt("HelpCount", 10);
  game.Run("tap Help\nwait 0.5");
  EXPECT_EQ(Player().CoinsCount(), coins);

  // An hour's step always leads into another clock hour, so counting starts afresh: the stored
  // count becomes 1 and not 11. With the request answered, the badge falls from 2 to 1.
  game.Run("clock 3600\nwait 0.5\ntap Help\nuntil 1/5\nuntil Helped");
  EXPECT_EQ(Player().CoinsCount(), coins + ClanManager::LIVES_HELP_REWARD);
  EXPECT_EQ(store.GetInt("HelpCount"), 1);
  EXPECT_EQ(ClanBadgeCount(), 1);

  // After a restart the gift has to come from what the backend holds, so this shows that it was
  // really sent.
  game.Run("restart\nhome\ntap ClanTab\nuntil 1/5\nuntil Helped");
}

TEST_F(ClanPage, AGiftThatTheBackendRefusesIsNotPaid) {
  JoinOwls();
  const std::string request = MiaAsks();
  // Five gifts fill the request on the backend, but none is pushed. The game therefore still
  // offers Help, and the player's gift is a sixth.
  for (const char* name : {"Al", "Bo", "Cy", "Di", "Ed"}) SomeoneGives(name, request);
  const int coins = Player().CoinsCount();
  game.Run("tap Help\nwait 0.5");
  EXPECT_EQ(Player().CoinsCount(), coins);
  EXPECT_EQ(CustomDataManager::Instance()->GetInt("HelpCount"), 0);

  // The next load finds the request full, and deletes it for everyone.
  game.Run("restart\nhome\ntap ClanTab\nuntil Notice");
  EXPECT_FALSE(game.IsShown("LifeRequest"));
  EXPECT_EQ(Chat().Size(), 6u);
}

TEST_F(ClanPage, TheFifthGiftEndsTheRequestAndFillsTheInbox) {
  JoinOwls();
  // The device's clock is wrong for a moment; the wait must not take it.
  WallClock::Advance(TimeSpan::FromDays(-1));
  // The button is clicked directly, between the two clock changes. A wait reckoned from the
  // device's clock would be 86,400 seconds out once the day is given back.
  Node::FindActive("AskLives")->Get<Button>()->Click();
  WallClock::Advance(TimeSpan::FromDays(1));
  EXPECT_NEAR(Clans().SecondsUntilNextLifeRequest(), ClanManager::ASK_LIFE_WAIT_TIME, 1);
  game.Until("0/5", 1);

  const std::string request = Chat().At(0)["id"].AsString();
  for (const char* name : {"Al", "Bo", "Cy", "Di", "Ed"}) {
    SomeoneGives(name, request);
    PushNewest();
  }
  EXPECT_FALSE(game.IsShown("LifeRequest"));
  EXPECT_EQ(LivesManager::Init().InventoryLivesCount(), 5);
  // 21,600 seconds are six hours, enough for the button to return. The five lives are still in the
  // inbox, so it is now their number that stops the request and no longer the wait.
  game.Run("clock 21600\nuntil AskLives\ntap AskLives\nuntil You already have 5 free lives in your inbox.");
  EXPECT_EQ(ClanBadgeCount(), 0);
}

TEST_F(ClanPage, AGiftIsCountedOnceAndTakesOnePlaceHoweverOftenItIsHeard) {
  JoinOwls();
  // One place is left free. Gifts share the list's LENGTH places with the messages, but size()
  // does not count them, which is why it is the same after the gift.
  const std::string request = AskAndFillTheChatTo(ChatMessageList::LENGTH - 1);
  const int lives = LivesManager::Init().InventoryLivesCount();
  for (int time = 0; time < 3; ++time) Hear("gift", SEND_LIFE + request);
  game.Step(5);
  EXPECT_EQ(LivesManager::Init().InventoryLivesCount(), lives + 1);
  // The gift took the one place left, and nothing went.
  EXPECT_EQ(Clans().MessageList().size(), ChatMessageList::LENGTH - 1);
  ASSERT_TRUE(Clans().MessageList().Find(request));
  EXPECT_THAT(Clans().MessageList().Find(request)->LifeReceivedMsgIdList(), testing::ElementsAre("gift"));
}

TEST_F(ClanPage, AGiftFindsItsRequestWhenThatIsTheOldestHeld) {
  JoinOwls();
  // The notice of the player's joining, which may come after the load as a push, is older than the request.
  game.Until([] {
    return std::ranges::any_of(Clans().MessageList(), [](const ChatMessageInfo& message) {
      return message.MessageType() == eClanMessageType::JoinedClan;
    });
  });
  // Each gift takes the place of the oldest message, and the last one's is the request's own.
  const auto older = static_cast<int>(Clans().MessageList().size());
  // The loop below sends one gift more than there are older messages, so this keeps their number
  // within the limit.
  ASSERT_LT(older, ClanManager::ASK_LIVES_LIMIT);
  const std::string request = AskAndFillTheChatTo(ChatMessageList::LENGTH);
  const int lives = LivesManager::Init().InventoryLivesCount();
  // If only the joining notice is older, there are two gifts: gift-0 pushes out the notice and
  // gift-1 the request itself. The last must still count, which gives two more lives and a size of
  // LENGTH - 2.
  for (int gift = 0; gift <= older; ++gift) Hear(fmt::format("gift-{}", gift), SEND_LIFE + request);
  game.Step(5);
  EXPECT_EQ(LivesManager::Init().InventoryLivesCount(), lives + older + 1);
  // Then it goes, as it has from the backend's chat.
  EXPECT_FALSE(Clans().MessageList().Find(request));
  EXPECT_EQ(Clans().MessageList().size(), ChatMessageList::LENGTH - older - 1);
}

TEST_F(ClanPage, PlayersWordsAreNeitherMarkersNorPathsNorMarkup) {
  JoinOwls();
  game.Tap("Write");
  // A typed text that contains a marker must not be sent, or members' games could take it for a
  // real removal. The chat keeps its single entry, the joining notice.
  game.Type(std::string("so ") + KICKED_CLAN_MEMBER + "\n");
  game.Wait(0.2);
  EXPECT_EQ(Chat().Size(), 1u);

  // One text looks like a path and the other like markup; both must appear letter by letter. Each
  // is pushed twice but held once, so with the joining notice the list has three entries.
  for (const char* text : {"#/../../../kit/coin", "<size=900>big"}) {
    others->Say(mia, owls, text);
    PushNewest();
    PushNewest();
    EXPECT_TRUE(game.IsShown(text));
  }
  EXPECT_EQ(Clans().MessageList().size(), 3u);
  // A badge name that is a path gets the same sprite as the first badge.
  EXPECT_EQ(ClanBadgeSprite("../../kit/coin"), ClanBadgeSprite("clan_badge_1"));
}

TEST_F(ClanPage, AMemberWhoSendsFasterThanAnyoneTypesIsToldToSlowDown) {
  JoinOwls();
  // Five messages pass and the sixth is refused, so "hi 5" stays the newest on the backend.
  for (int number = 1; number <= 6; ++number) {
    game.Tap("Write");
    game.Type("hi " + std::to_string(number) + "\n");
    game.Wait(0.2);
  }
  game.Until("Slow down a little: your messages are coming too fast.");
  EXPECT_EQ(Chat().At(0)["message"], Json("hi 5"));
}

TEST_F(ClanPage, WhatWasSaidWhileTheGameWasAwayShowsWhenItReturns) {
  JoinOwls();
  const auto giver = others->Add("Al");
  others->Join(giver, owls);
  game.Run("network off\nwait 30");
  others->Say(mia, owls, "Are you there?");
  others->Say(giver, owls, ASK_LIVES);
  // The test raises none of these messages itself, so the game has to catch up on its own once it
  // is connected.
  game.Run("network on\nuntil Are you there?\nuntil LifeRequest");
  EXPECT_EQ(ClanBadgeCount(), 2);

  // Minimised, the game does not listen.
  others->Say(mia, owls, "Back again?");
  game.Run("clock 120\nuntil Back again?");
}

TEST_F(ClanPage, ARemovalThatWasNotHeardOfClearsTheClanAtTheNextVisit) {
  JoinOwls();
  game.Run("home");
  KickThePlayer();
  game.Run("tap ClanTab\nuntil NoClanPanel");
  EXPECT_EQ(ClanBadgeCount(), 0);
}

TEST_F(ClanPage, PushesAndAnswersAfterAResetFindNoClan) {
  JoinOwls();
  MiaAsks();
  // Left unanswered on purpose: the answer arrives in the steps after the reset and must not bring
  // the clan back.
  Clans().LoadMyClanDetail([](bool) {});
  AccountEvents::Instance().LocalPlayerReset.Raise();
  game.Step(5);
  EXPECT_FALSE(Clans().MyClan());

  // Each marker is sent as a message of its own, with no clan named, to a game that has none.
  for (const std::string marker : {ASK_LIVES, JOIN_REQUEST, ANNOUNCEMENT, KICKED_CLAN_MEMBER}) {
    AccountEvents::Instance().TeamChatMessageReceived.Raise(
        Json::Object({{"id", marker}, {"fromId", mia.id}, {"message", marker}}));
  }
  // Without a clan there is no chat to keep.
  EXPECT_TRUE(Clans().MessageList().empty());
  game.Step(5);
  EXPECT_FALSE(Clans().MyClan());
  // The reset cleared only what the game held. The backend still counts the player as a member, so
  // a new load finds the clan again.
  Clans().LoadMyClanDetail([](bool) {});
  game.Step(5);
  ASSERT_TRUE(Clans().MyClan());
  // A change of language drops the loaded clan at once, without a game step.
  LanguageManager::Instance().languageChanged.Raise();
  EXPECT_FALSE(Clans().MyClan());
}

}  // namespace
}  // namespace Quindle
