#include <gmock/gmock.h>

#include "core/account/offline_gs_manager.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/music_base.h"
#include "core/sound/sound_base.h"
#include "core/transition/loading_screen.h"
#include "core/transition/scene_names.h"
#include "driver/harness.h"
#include "economy/store/iap_manager.h"
#include "platform/audio/audio.h"
#include "platform/data/build_settings.h"
#include "platform/device/display.h"
#include "platform/scene/scenes.h"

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
    game.Wait(5);
    game.Tap("playBtn");
    UntilHome(game);
    game.Run("expect level 1\nexpect coins 150\nexpect lives 5");
    EXPECT_EQ(MusicBase::Instance()->audioSource.Clip(), MusicBase::Instance()->ExternalBg);

    LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(2);
    game.Restart();
    UntilHome(game);
    game.Run("expect level 2");

    // As after a change of account: the whole start again, but the launch's objects stay single.
    Scenes::Load(SceneNames::SPLASH);
    game.Step(2);
    UntilHome(game);
    game.Until([] { return LoadingScreen::Instance(); }, "the cover");
    game.Step(2);
    EXPECT_EQ(Node::FindAll<LoadingScreen>().size(), 1u);
    EXPECT_EQ(Node::FindAll<MusicBase>().size(), 1u);
    EXPECT_EQ(Node::FindAll<IAPManager>().size(), 1u);
  }
}

TEST(Startup, SaveProgressOffersTheSignInAndItsSuccessGoesOn) {
  Harness game({.noTutorial = true});
  game.Until("saveProgressBtn");
  game.Wait(1);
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
  game.Until([] { return Scenes::IsLoaded(SceneNames::META); }, "the meta screens", 16);
}

TEST(Startup, ATestBuildStopsAtTheDebugPanel) {
  Harness game({.offline = true, .beforeBoot = [] { BuildSettings::Instance().liveBuild = false; }});
  game.Tap("Delete data");
  game.Until("Please kill the app and relaunch again.");
  game.Restart();
  game.Tap("Continue");
  game.Until("playBtn");
}

}  // namespace
}  // namespace Quindle
