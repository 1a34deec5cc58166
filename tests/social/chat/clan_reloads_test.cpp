// Pushes that ask for the clan to be loaded again, however many and however confused, load it at most every few
// seconds, and the last of them is still heard.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/account/account_events.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "driver/faults/generous_backend.h"
#include "driver/harness.h"
#include "driver/other_players.h"
#include "services/local_services.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

using namespace ClanMessageConstants;

class ClanReloads : public testing::Test {
 protected:
  ClanReloads() {
    game.Run("home");
    CustomDataManager::Instance()->SetInt("PlayerNamePopupShown", 1);
    mia = others.Add("Mia");
    owls = others.FoundClan(mia, "Night Owls");
    LocalDataManager::Instance().UserData().JoinClanBonusGiven();
    game.Run("tap ClanTab\ntap ViewClan\ntap JoinClan\nuntil ChatPanel\nwait 10");
  }

  int Reloads() const { return backend->Asked("GetMyClan"); }

  // Of a gift for no request, the removal of no member, and a member who is not there.
  void HearNonsense(int number) {
    for (const std::string& text :
         {SEND_LIFE + std::string("nothing"), std::string(KICKED_CLAN_MEMBER), std::string(JOINED_CLAN)}) {
      AccountEvents::Instance().TeamChatMessageReceived.Raise(
          Json::Object({{"id", fmt::format("{}-{}", text, number)},
                        {"teamId", owls},
                        {"fromId", fmt::format("nobody-{}", number)},
                        {"who", "Nobody"},
                        {"message", text}}));
    }
  }

  std::shared_ptr<GenerousBackend> backend;
  Harness game{{.level = 60, .noTutorial = true, .beforeBoot = [this] {
                  if (!backend) backend = std::make_shared<GenerousBackend>(Generosity{.rows = 0});
                  ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
                }}};
  OtherPlayers others;
  OtherPlayers::Player mia;
  std::string owls;
};

TEST_F(ClanReloads, AStormOfPushesReloadsTheClanEveryFiveSecondsAndTheLastIsHonoured) {
  const int before = Reloads();
  // Ten a second for 30 s.
  for (int number = 0; number < 300; ++number) {
    HearNonsense(number);
    game.Step(6);
  }
  const int during = Reloads() - before;
  EXPECT_GE(during, 5);
  EXPECT_LE(during, 7);

  // The last push came within the pause of the last reload, and is heard after it; without pushes nothing more.
  game.Wait(5.5);
  EXPECT_EQ(Reloads() - before, during + 1);
  game.Wait(20);
  EXPECT_EQ(Reloads() - before, during + 1);
  EXPECT_TRUE(ClanManager::Instance().MyClan());
}

}  // namespace
}  // namespace Quindle
