/*
 * Runs scene switches under the loading screen and checks what a player could disturb: a second
 * tap, a repeated hint, a stopped clock. The fixture registers an empty level scene and loads the
 * loading scene twice. Switch then makes one whole change of scene, and the test chains three of
 * them.
 */
#include <gmock/gmock.h>

#include "core/player/local_data_manager.h"
#include "core/transition/loading_screen.h"
#include "platform/ui/text.h"
#include "support/popup_stage.h"

namespace Quindle {
namespace {

class Cover : public PopupStage {
 protected:
  Cover() {
    Scenes::Register(SceneNames::LEVEL, [this] {
      ++levelsBuilt;
      BuildEmptyScene(PopupScenes::Level);
    });
    // The second load brings a duplicate, and the test expects one LoadingScreen to be left.
    for (int load = 0; load < 2; ++load) Scenes::Load(SceneNames::LOADING, LoadMode::Additive);
    game.Step(2);
  }

  // Gives the hint that showed; empty when there was none.
  std::string Switch(bool toMeta) {
    LoadingScreen& screen = *LoadingScreen::Instance();
    screen.LoadingAction(toMeta, true);
    // Stops 0.2 s before the loading time ends, when neither scene may be loaded.
    game.Wait(screen.loadingTime - 0.2);
    EXPECT_FALSE(Scenes::IsLoaded(SceneNames::META) || Scenes::IsLoaded(SceneNames::LEVEL));
    screen.LoadingAction(toMeta, true);  // A second tap.
    const auto hint = screen.hintPanel->FindDescendant("Text");
    const std::string text = hint ? hint->Get<Text>()->GetText() : "";
    game.Until([&] { return !screen.IsSwitching(); });
    EXPECT_EQ(Scenes::Active(), toMeta ? SceneNames::META : SceneNames::LEVEL);
    return text;
  }

  int levelsBuilt = 0;
};

TEST_F(Cover, SwapsTheScenesUnderOneCoverAndCallsBackOnce) {
  EXPECT_EQ(Node::FindAll<LoadingScreen>().size(), 1u);
  int lifted = 0;
  LoadingScreen::Instance()->SetTransOutCompleteCb([&] { ++lifted; });

  const std::string firstHint = Switch(false);
  EXPECT_NE(firstHint, "");
  EXPECT_NE(Switch(false), firstHint);
  // Two switches with two taps each build two levels, so the second taps started nothing.
  EXPECT_EQ(levelsBuilt, 2);

  // The last switch must finish although game time stands still.
  Time::SetScale(0);
  LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(1);
  EXPECT_EQ(Switch(true), "");
  EXPECT_EQ(lifted, 1);
  EXPECT_TRUE(PopupManager::Instance());
}

}  // namespace
}  // namespace Quindle
