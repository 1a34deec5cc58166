/*
 * Follows the game from its launch to the meta screens along the ways a start can go: a new or
 * returning player, with or without a network, a backend that is late, a sign-in from the first
 * screen and a test build. Hooks given to the harness run before the boot and swap the backend or
 * the build settings there, since the start has already used them once the harness is built. After
 * that the tests tap as a player would and wait for a scene or a button, mostly with a limit on
 * the wait.
 */
#include <gmock/gmock.h>

#include "core/account/offline_gs_manager.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/music_base.h"
#include "core/sound/sound_base.h"
#include "core/transition/loading_screen.h"
#include "core/transition/scene_names.h"
#include "driver/faults/hostile_backend.h"
#include "driver/harness.h"
#include "economy/store/iap_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/launch.h"
#include "platform/data/build_settings.h"
#include "platform/device/display.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/scenes.h"
#include "services/local_services.h"

namespace Quindle {
namespace {

void UntilHome(Harness& game) {
  game.Until([] { return Scenes::IsLoaded(SceneNames::META); }, "the meta screens", 10);
}

TEST(Startup, ANewPlayerChoosesAndAReturningOneGoesStraightThrough) {
  for (const bool offline : {true, false}) {
    Harness game({.offline = offline, .noTutorial = true});
    game.Until("saveProgressBtn");
    EXPECT_EQ(Display::Instance().targetFrameRate, 60);
    // The choice must wait for the player: after five more seconds the button still has to be
    // there to tap.
    game.Wait(5);
    game.Tap("playBtn");
    UntilHome(game);
    game.Run("expect level 1\nexpect coins 150\nexpect lives 5");
    EXPECT_EQ(MusicBase::Instance()->audioSource.Clip(), MusicBase::Instance()->ExternalBg);

    // Level 2 makes this a returning player, so the restart has to reach the meta screens without
    // a tap.
    LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(2);
    game.Restart();
    UntilHome(game);
    game.Run("expect level 2");

    // As after a change of account: the whole start again, but the launch's objects stay single.
    Scenes::Load(SceneNames::SPLASH);
    // UntilHome asks only whether the meta scene is loaded. Without these frames it could be
    // satisfied by the one that is about to be left.
    game.Step(2);
    UntilHome(game);
    game.Until([] { return LoadingScreen::Instance(); }, "the cover");
    game.Step(2);
    // The second start runs in the same process as the first, so an object that survives scene
    // changes would be doubled if the start made it again unasked.
    EXPECT_EQ(Node::FindAll<LoadingScreen>().size(), 1u);
    EXPECT_EQ(Node::FindAll<MusicBase>().size(), 1u);
    EXPECT_EQ(Node::FindAll<IAPManager>().size(), 1u);
  }
}

// A backend that answers nothing until it has started, as one at a load does its first connection.
struct SlowToStart final : EmbeddedBackend {
  Json Exchange(const Json& batch, DateTime now) override {
    // Until it has started, every batch gets a bare string instead of an object with answers. The
    // switch is atomic, so it can be flipped while an exchange is under way on another thread.
    return started ? backend.Exchange(batch, now) : Json("no answer yet");
  }
  Json CollectPushes(const Json& query) override { return backend.CollectPushes(query); }
  std::optional<std::string> File(const std::string& name) override { return backend.File(name); }

  HostileBackend backend;
  std::atomic<bool> started = false;
};

TEST(Startup, ANewPlayerWhoseBackendAnswersOnlyAfterTheWaitIsSignedInOnceItDoes) {
  std::shared_ptr<SlowToStart> backend;
  // The test keeps its own pointer to the backend, to start it later. It is made only once, so a
  // further boot would find the same backend and its accounts.
  Harness game({.noTutorial = true, .beforeBoot = [&] {
                  if (!backend) backend = std::make_shared<SlowToStart>();
                  ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
                }});
  game.Until("playBtn");
  game.Tap("playBtn");
  UntilHome(game);
  // The player is let through to the meta screens without an account; signing in is left to happen
  // behind them.
  EXPECT_FALSE(Service<IBackendClient>().HasAccount());

  backend->started = true;
  game.Until([] { return OfflineGSManager::Instance()->IsProfileLoaded(); }, "the profile", 30);
  EXPECT_TRUE(Service<IBackendClient>().IsSignedIn());
  EXPECT_TRUE(OfflineGSManager::Instance()->IsBackendReady());
  game.Run("expect level 1");
}

TEST(Startup, SaveProgressOffersTheSignInAndItsSuccessGoesOn) {
  Harness game({.noTutorial = true});
  game.Until("saveProgressBtn");
  game.Wait(1);
  // Only the difference counts, so sounds played during the start do not matter: one tap must give
  // one click.
  const int clicks = Audio::Instance().TimesPlayed(SoundBase::Clips().click.Name());
  game.Tap("saveProgressBtn");
  game.Wait(1);
  EXPECT_EQ(Audio::Instance().TimesPlayed(SoundBase::Clips().click.Name()), clicks + 1);
  ASSERT_EQ(PopupManager::Instance()->OpenPopups().size(), 1u);
  EXPECT_EQ(PopupManager::Instance()->OpenPopups()[0]->Popup(), eGamePopups::SOCIAL_AUTHENTICATION_POPUP);

  // As the popup's sign-in does when it succeeds; the profile never comes, so the wait runs out.
  OfflineGSManager::Instance()->OnUserConnectedToGS.Raise();
  game.Step(2);
  EXPECT_FALSE(game.IsShown("playBtn"));
  // This limit is longer than UntilHome's 10, as the wait for the profile has to run out first.
  game.Until([] { return Scenes::IsLoaded(SceneNames::META); }, "the meta screens", 16);
}

TEST(Startup, ATestBuildStopsAtTheDebugPanel) {
  // Set before the boot, so that the start already sees a test build when it decides whether to
  // show the panel.
  Harness game({.offline = true, .beforeBoot = [] { BuildSettings::Instance().liveBuild = false; }});
  game.Tap("Delete data");
  game.Until("Please kill the app and relaunch again.");
  // Stands for the relaunch that the message asks for. The panel must come up again, and Continue
  // must lead from it to the usual first screen.
  game.Restart();
  game.Tap("Continue");
  game.Until("playBtn");
}

}  // namespace
}  // namespace Quindle
