// A backend that floods the game with team-chat pushes: they cost the same whatever their number.
#include <gtest/gtest.h>

#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "driver/faults/hostile_backend.h"
#include "driver/harness.h"
#include "driver/other_players.h"
#include "platform/outside/backend_client.h"
#include "services/local_services.h"
#include "social/chat/chat_rows.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

constexpr int FLOOD = 10000;

ClanManager& Clans() { return ClanManager::Instance(); }

std::size_t HeldBytes() {
  std::size_t bytes = 0;
  for (const ChatMessageInfo& message : Clans().MessageList()) {
    bytes += message.Message().size() + message.SenderName().size() + message.MessageID().size();
  }
  return bytes;
}

class ChatFlood : public testing::Test {
 protected:
  ChatFlood() {
    game.Run("home");
    CustomDataManager::Instance()->SetInt("PlayerNamePopupShown", 1);
    Service<IBackendClient>().TeamChatMessage.Add(listener, [this](const Json&) { ++heard; });
  }

  // Floods until the game has heard so many pushes, and fails if that takes more than a second of frames for each
  // answer of them after the first has come.
  void FloodFor(int pushes, const std::string& teamId = {}) {
    backend->Become({.chatPushes = FLOOD, .chatTeamId = teamId});
    const int until = heard + pushes;
    game.Until([&] { return heard > until - pushes; }, "the first push", 5);
    int frames = 0;
    int mostInAFrame = 0;
    for (; heard < until && frames < 60 * pushes / FLOOD; ++frames) {
      const int before = heard;
      game.Step();
      mostInAFrame = std::max(mostInAFrame, heard - before);
    }
    EXPECT_GE(heard, until) << "in " << frames << " frames";
    // No frame takes them all: the rest wait for the next.
    EXPECT_LT(mostInAFrame, FLOOD / 2);
  }

  std::shared_ptr<HostileBackend> backend;
  Harness game{{.level = 60, .noTutorial = true, .beforeBoot = [this] {
                  if (!backend) backend = std::make_shared<HostileBackend>();
                  ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
                }}};
  Object listener;
  int heard = 0;
};

TEST_F(ChatFlood, APlayerInNoClanListsNothing) {
  FloodFor(FLOOD);
  EXPECT_FALSE(Clans().MyClan());
  EXPECT_TRUE(Clans().MessageList().empty());
  FloodFor(2 * FLOOD);
  EXPECT_TRUE(Clans().MessageList().empty());
  game.Run("home");
}

TEST_F(ChatFlood, AMemberHoldsTheNewestFiftyWhileTheChatShows) {
  OtherPlayers others;
  const auto mia = others.Add("Mia");
  const std::string owls = others.FoundClan(mia, "Night Owls");
  others.Say(mia, owls, "Hoot");
  LocalDataManager::Instance().UserData().JoinClanBonusGiven();
  game.Run("tap ClanTab\ntap ViewClan\ntap JoinClan\nuntil ChatPanel\nuntil Hoot");

  FloodFor(FLOOD, owls);
  ASSERT_EQ(Clans().MessageList().size(), ChatMessageList::LENGTH);
  const std::size_t bytes = HeldBytes();
  FloodFor(2 * FLOOD, owls);
  EXPECT_EQ(Clans().MessageList().size(), ChatMessageList::LENGTH);
  EXPECT_EQ(HeldBytes(), bytes);
  backend->Become({});
  game.Step(5);
  EXPECT_LE(Node::FindAll<ChatRow>().size(), ChatMessageList::LENGTH);
  EXPECT_FALSE(game.IsShown("Hoot"));
  EXPECT_TRUE(game.IsShown(fmt::format("Message {:09}", 3 * FLOOD - 1)));
}

}  // namespace
}  // namespace Quindle
