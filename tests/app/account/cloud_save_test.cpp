// Two devices, which are two data folders, against a real quindle-server.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "backend/storage/database.h"
#include "core/account/choose_player_progression_popup.h"
#include "core/account/offline_gs_manager.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/transition/scene_names.h"
#include "driver/harness.h"
#include "platform/base/launch.h"
#include "platform/data/files.h"
#include "platform/data/resources.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "services/local_services.h"
#include "services/sign_in/sign_in_dialog.h"
#include "social/sign_in/account_switch.h"
#include "social/sign_in/authentication_manager.h"
#include "support/server_process.h"

namespace Quindle {
namespace {

// Looked up at every use and not kept in the tests, because Launch replaces the whole game in
// between.
UserData& Player() { return LocalDataManager::Instance().UserData(); }
OfflineGSManager& Account() { return *OfflineGSManager::Instance(); }
CustomDataManager& Store() { return *CustomDataManager::Instance(); }

// One game runs at a time: launching on the tablet's folder ends the phone's game, while the
// server goes on and carries the state between them.
class CloudSave : public testing::Test {
 protected:
  void Launch(const TemporaryFolder& device, bool offline = false) {
    game.reset();
    game.emplace(HarnessOptions{
        .dataFolder = device.Path(), .offline = offline, .backendUrl = server->Url(), .noTutorial = true});
  }

  // The harness's own waits run at real time against a server; single steps do only while a request is unanswered, so
  // a busy machine can spend a minute of game time in less than the client's real-time waits: the patience is both.
  void StepUntil(const std::function<bool()>& condition) {
    const auto start = std::chrono::steady_clock::now();
    // The condition is checked before the first step, so one that already holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
      if (frame >= 3600 && std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
        throw Failure("gave up waiting, at:\n" + game->Tree());
      }
      game->Step();
    }
  }

  void Tap(const char* what) {
    StepUntil([&] { return game->CanTap(what); });
    game->Step(30);
    game->Tap(what);
  }

  void AwaitScene(const char* scene) {
    StepUntil([scene] { return Scenes::Active() == scene; });
  }

  // A launch either stops at the play button or goes on to home by itself; both ways end in the
  // META scene.
  void ReachHome() {
    StepUntil([&] { return Scenes::Active() == SceneNames::META || game->CanTap("playBtn"); });
    if (Scenes::Active() != SceneNames::META) Tap("playBtn");
    AwaitScene(SceneNames::META);
  }

  // Waits for the requests to end, not for them to succeed, so it also returns while the server is
  // down. The tests check the cloud's value to learn what arrived.
  void Sync() {
    Store().SyncPendingData();
    StepUntil([] { return !IsBackendBusy(); });
  }

  // Ends the running game and leaves a new one at home. With no server in reach, the level stays
  // on the device only.
  void PlayTo(const TemporaryFolder& device, int level, bool offline = false) {
    Launch(device, offline);
    ReachHome();
    Player().SetCurrentMatchThreeLevel(level);
    Sync();
  }

  void SignInAsAnn(const char* button) {
    Tap(button);
    // The text goes in at one stretch: the name, then the passphrase, each ended by a line break.
    Tap("nameField");
    game->Type("Ann\nwoof woof\n");
  }

  // As the settings do it.
  void SignInFromHome(const char* button) {
    // Stands as the listener's owner, so it has to live until the restart has reached the splash
    // scene.
    const Object settings;
    Account().OnUserConnectedToGS.Add(settings, RestartAfterSignIn);
    OpenPopup(eGamePopups::SOCIAL_AUTHENTICATION_POPUP, {}, false, true);
    SignInAsAnn(button);
    AwaitScene(SceneNames::SPLASH);
  }

  // Leaves both devices in one account at level 5, with the tablet running.
  void ShareOneAccount() {
    PlayTo(phone, 5);
    SignInFromHome("googleSinginButton");
    ReachHome();
    // The phone's level must be in the cloud before the tablet signs in, or the tablet would find
    // nothing to take over.
    Sync();
    Launch(tablet);
    Tap("saveProgressBtn");
    // The same name, passphrase and provider as on the phone, which is what leads to the same
    // account.
    SignInAsAnn("googleSinginButton");
    AwaitScene(SceneNames::META);
  }

  // Reads the database file directly, past the server, and so works after a Kill too.
  std::vector<Json> Rows(Backend::Sql query) { return Backend::Database(server->DatabaseFile(), false).Rows(query); }

  // The query does not filter by player. The answer is "none" when the key is missing, but also
  // when two players have it, so a test can use this only while a single account holds the key.
  std::string CloudValue(const std::string& key) {
    const auto rows =
        Backend::Database(server->DatabaseFile(), false).Rows("SELECT value FROM player_data WHERE key = ?", {key});
    return rows.size() == 1 ? rows[0]["value"].AsString() : "none";
  }
  std::string CloudLevel() { return CloudValue("CurrentMatchThreeLevel"); }

  // Members are destroyed from the last to the first: the game ends before the server, and both
  // before the folders they write to.
  TemporaryFolder phone;
  TemporaryFolder tablet;
  std::optional<ServerProcess> server{std::in_place};
  std::optional<Harness> game;
};

TEST_F(CloudSave, FollowsThePlayerToAnEmptyDeviceAndLogsNoCredential) {
  std::string log;
  // Set up before the first launch, so that the log covers both sign-ins from their start.
  const Log::Hook hook([&](Log::Level, std::string_view message) { log += message; });
  ShareOneAccount();
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 5);
  EXPECT_EQ(Player().PlayerName(), "Ann");
  EXPECT_EQ(Player().PlayerCountry(), "US");
  EXPECT_EQ(Store().GetInt("Google"), 1);
  // An assertion that stops the test: without a sign-in there would be no user id to search the
  // log for.
  ASSERT_TRUE(GoogleAuthManager::IsUserLoggegIn());

  log += Files::Read("analytics.jsonl").value();
  EXPECT_FALSE(Contains(log, Player().GoogleUserId()));
  EXPECT_FALSE(Contains(log, "woof"));
  EXPECT_FALSE(Contains(log, Device::Instance().Secret()));
}

// The parameter is the toggle to tap and the level that must survive: the server's 9 from the
// phone, or the local 7 from the tablet.
class CloudSaveConflict : public CloudSave, public testing::WithParamInterface<std::pair<const char*, int>> {};
INSTANTIATE_TEST_SUITE_P(EitherChoice, CloudSaveConflict,
                         testing::Values(std::pair("serverToggle", 9), std::pair("localToggle", 7)),
                         [](const auto& info) { return info.param.first; });

TEST_P(CloudSaveConflict, WaitsForThePlayerAndKeepsTheirChoice) {
  const auto [toggle, chosenLevel] = GetParam();
  ShareOneAccount();
  // The tablet's upload is still in its outbox when the phone moves on.
  server->Kill();
  // With the server down, this 7 cannot leave the tablet.
  Player().SetCurrentMatchThreeLevel(7);
  Sync();
  // The tablet's game has to end before the server is back, or it could upload its 7 ahead of the
  // phone's 9.
  game.reset();
  server->Start();
  PlayTo(phone, 9);

  Launch(tablet);
  AwaitScene(SceneNames::META);
  EXPECT_TRUE(game->IsShown("Player Level 9"));
  EXPECT_TRUE(game->IsShown("Player Level 7"));
  // Continuing is offered only after one of the two toggles has been tapped, as further down.
  EXPECT_FALSE(game->IsShown("continueBtn"));
  // A change made while the choice is open must not carry the local level along: the cloud still
  // has 9 after the sync.
  Player().AddCoins(10);
  Sync();
  EXPECT_EQ(CloudLevel(), "9");

  Tap(toggle);
  Tap("continueBtn");
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), chosenLevel);
  Sync();
  // A second launch shows that the choice was stored: the profile loads without the question, and
  // the device and the cloud agree.
  Launch(tablet);
  AwaitScene(SceneNames::META);
  EXPECT_TRUE(Account().IsProfileLoaded());
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), chosenLevel);
  EXPECT_EQ(CloudLevel(), std::to_string(chosenLevel));
  EXPECT_TRUE(GoogleAuthManager::IsUserLoggegIn());
}

// The game on a network whose address has made as many identities as it may: the dialog says so, and stays open.
TEST_F(CloudSave, TheSignInDialogSaysWhenSignInsFromTheNetworkAreTooMany) {
  PlayTo(phone, 3);
  int made = 0;
  // One at a time: a batch of them all would hash for longer than a request may take on a busy machine.
  for (int index = 0; index < 20; ++index) {
    // The index makes each name different, so that every request creates an identity instead of
    // opening an earlier one.
    Service<IBackendClient>().SendEvent(
        "ProviderLogin",
        Json::Object({{"provider", "google"}, {"name", "Pet " + std::to_string(index)}, {"passphrase", "woof"}}),
        [&](const BackendResponse& answer) { made += answer.HasErrors() ? 0 : 1; });
    StepUntil([] { return !IsBackendBusy(); });
  }
  // All twenty must have succeeded, so that Ann's sign-in is the twenty-first and the one to be
  // refused.
  EXPECT_EQ(made, 20);

  OpenPopup(eGamePopups::SOCIAL_AUTHENTICATION_POPUP, {}, false, true);
  SignInAsAnn("googleSinginButton");
  StepUntil([&] { return game->IsShown("SignInRefusal"); });
  EXPECT_TRUE(game->IsShown("Too many sign-ins from this network. Please try again later."));
  // The player may try again as they stand.
  EXPECT_TRUE(SignInDialog::Instance()->signInButton->Interactable());
  EXPECT_FALSE(GoogleAuthManager::IsUserLoggegIn());
}

TEST_F(CloudSave, AKilledServerLosesNothingAndCatchesUpWhenItIsBack) {
  PlayTo(phone, 3);
  server->Kill();
  // Read after the kill: the level had already been written to the file.
  EXPECT_EQ(CloudLevel(), "3");

  // Level 4 and the name are set while no server runs, and the next launch comes before its
  // return, so both have to survive a restart on the device alone.
  PlayTo(phone, 4);
  Player().SetPlayerName("Offline Ann");
  Launch(phone);
  ReachHome();
  server->Start();
  // Waits for both: a loaded profile alone does not show that the pending changes have been sent.
  StepUntil([] { return Account().IsProfileLoaded() && !IsBackendBusy(); });
  EXPECT_EQ(Player().PlayerName(), "Offline Ann");
  EXPECT_EQ(Rows("SELECT display_name FROM accounts").at(0)["display_name"].AsString(), "Offline Ann");
  EXPECT_EQ(CloudLevel(), "4");
}

// A level beyond the campaign, as a cheat or an old bug leaves it: the backend refuses that value alone, and the
// coins, the lives and everything else still reach the cloud, in the same sync and in every later one.
TEST_F(CloudSave, AnImpossibleLevelStaysOnTheDeviceAndBlocksNoOtherKey) {
  PlayTo(phone, 3);
  Player().SetCurrentMatchThreeLevel(5000);
  Player().AddCoins(75);
  Sync();
  // 5000 was refused, so the cloud keeps the 3 from before, while the coins of the same sync have
  // arrived.
  EXPECT_EQ(CloudLevel(), "3");
  EXPECT_EQ(CloudValue("CoinsCount"), std::to_string(Player().CoinsCount()));
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 5000);

  // Nothing waits to be sent: the level is not tried again until it changes.
  Store().SyncPendingData();
  // Checked right after the call and without Sync, whose wait would hide a request that was sent
  // after all.
  EXPECT_FALSE(IsBackendBusy());
  Player().AddCoins(5);
  Sync();
  EXPECT_EQ(CloudValue("CoinsCount"), std::to_string(Player().CoinsCount()));

  // A possible level is sent again, so the refusal has not blocked the key for good.
  Player().SetCurrentMatchThreeLevel(8);
  Sync();
  EXPECT_EQ(CloudLevel(), "8");
}

TEST_F(CloudSave, AHungServerDoesNotKeepThePlayerFromHome) {
  PlayTo(phone, 3);
  server->Hang();
  Launch(phone);
  ReachHome();
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 3);
  // Confirms that home was reached without the backend, and not thanks to a late answer.
  EXPECT_FALSE(Account().IsBackendReady());
}

TEST_F(CloudSave, ProgressThatWasNeverUploadedSurvivesTheFirstSignIn) {
  server->Kill();
  // Level 6 exists only on the phone, as the server is down from before its first launch.
  PlayTo(phone, 6);
  server->Start();
  SignInFromHome("facebookSigninButton");
  ReachHome();
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 6);
  EXPECT_EQ(Store().GetInt("FB"), 1);
  EXPECT_EQ(CloudLevel(), "6");
}

TEST_F(CloudSave, LogoutGivesAFreshPlayerAndDeletionRemovesTheCloudCopy) {
  ShareOneAccount();
  // Taken before the logout, after which UserID gives another player's id.
  const std::string boundAccount = Account().UserID();
  // Gives the logout something to empty; the check below would otherwise pass on an inventory that
  // never held a life.
  Account().LivesInventory().push_back(Json::Object({{"ID", "1"}}));
  OpenPopup(eGamePopups::LOGOUT_CONFIRMATION, {}, false, true);
  Tap("Yes");
  AwaitScene(SceneNames::SPLASH);
  EXPECT_TRUE(Account().LivesInventory().empty());
  ReachHome();
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 1);
  EXPECT_FALSE(GoogleAuthManager::IsUserLoggegIn());
  EXPECT_NE(Account().UserID(), boundAccount);

  // The phone is still signed in to the shared account, so the deletion goes out from there.
  PlayTo(phone, 77);
  // Empty until the answer comes, which keeps "not answered yet" apart from "failed".
  std::optional<bool> deleted;
  Account().DeleteProfile([&](bool success) { deleted = success; });
  StepUntil([&] { return deleted.has_value(); });
  EXPECT_TRUE(*deleted);
  // A UNION names its column after the first SELECT, so the ids from accounts are read as user_id
  // too.
  for (const Json& row : Rows("SELECT user_id FROM player_data UNION SELECT id FROM accounts")) {
    EXPECT_NE(row["user_id"].AsString(), boundAccount);
  }
}

TEST_F(CloudSave, AServedBundleChangesAPriceAndALevelAlsoOffline) {
  const TemporaryFolder texts;
  const std::string bundle = texts.Path() + "/bundle.zip";
  const std::string level = ReadWholeFile("content/levels/2.txt").value();
  auto boosters = FromJsonText<BoostersList>(ReadWholeFile("content/config/BOOSTERS_CONFIG.json").value()).value();
  for (BoosterData& booster : boosters.BoosterList) booster.Cost = 4321;
  // The bundle's level 1 gets the text of level 2, so a served level can be told from the one that
  // ships with the game.
  std::ofstream(texts.Path() + "/1") << level;
  std::ofstream(texts.Path() + "/BOOSTERS_CONFIG") << ToJsonText(boosters);
  ASSERT_EQ(std::system(("cd " + texts.Path() + " && python3 -m zipfile -c bundle.zip 1 BOOSTERS_CONFIG").c_str()), 0);
  // Replaces the fixture's server by one that serves the bundle; no game has been launched yet.
  server.emplace(std::vector<std::string>{"--bundle", bundle});
  const auto hasServedContent = [&] {
    return LoadedGameConfigurations::Instance().BoosterConfig()->Find(BoostType::Shovel)->Cost == 4321 &&
           LocalDataManager::Instance().GetLevelTextAsset(1) == level;
  };

  PlayTo(phone, 1);
  EXPECT_TRUE(hasServedContent());
  // Without a connection the content can only come from what the launch before has stored on the
  // device.
  PlayTo(phone, 1, /*offline=*/true);
  EXPECT_TRUE(hasServedContent());

  // The bundle is spoiled under the running server. The phone keeps the content it already has,
  // while the tablet, which never got any, falls back to the level in its resources.
  std::ofstream(bundle) << "no zip at all";
  PlayTo(phone, 1);
  EXPECT_TRUE(hasServedContent());
  PlayTo(tablet, 1);
  EXPECT_EQ(LocalDataManager::Instance().GetLevelTextAsset(1), Resources::Text("Levels/1"));
}

}  // namespace
}  // namespace Quindle
