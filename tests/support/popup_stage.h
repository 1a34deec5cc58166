// A fixture with the game booted to an empty "mainui" that has nothing but a popup manager.
#pragma once

#include <gtest/gtest.h>

#include "core/popups/popup_manager.h"
#include "core/transition/scene_names.h"
#include "driver/harness.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace Quindle {

class PopupStage : public testing::Test {
 protected:
  static void BuildEmptyScene(PopupScenes scene) {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    PopupManager::AddToScene(canvas, scene);
  }

  PopupStage() { UntilHome(); }

  void UntilHome() {
    game.Until([] { return Scenes::IsLoaded(SceneNames::META); });
  }

  // Bottom to top, after every animation has ended.
  std::vector<eGamePopups> Settled() {
    game.Wait(1.2);
    std::vector<eGamePopups> kinds;
    for (const auto& popup : PopupManager::Instance()->OpenPopups()) kinds.push_back(popup->Popup());
    return kinds;
  }

  Harness game{{.offline = true, .level = 5, .noTutorial = true, .beforeBoot = [] {
                  Scenes::Register(SceneNames::META, [] { BuildEmptyScene(PopupScenes::Meta); });
                }}};
};

}  // namespace Quindle
