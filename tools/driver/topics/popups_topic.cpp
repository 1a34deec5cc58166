// Popups: the state's list of the open ones, and a gallery entry for each that the game registers.
#include "core/popups/popup_manager.h"
#include "driver/topics.h"
#include "platform/ui/canvas.h"

namespace Quindle {
namespace {

void WritePopups(Json& state) {
  Json names = Json::Array();
  if (const auto manager = PopupManager::Instance()) {
    for (const auto& popup : manager->OpenPopups()) names.Push(EnumName(popup->Popup()));
  }
  state.Set("popups", std::move(names));
}

void GoToSceneOf(Harness& game, PopupScenes scenes) {
  const PopupScenes scene = Includes(scenes, PopupScenes::Meta)    ? PopupScenes::Meta
                            : Includes(scenes, PopupScenes::Level) ? PopupScenes::Level
                                                                   : PopupScenes::Splash;
  const auto& steps = AllTopics().steps;
  if (scene == PopupScenes::Meta && steps.contains("home")) return game.Run("home");
  if (scene == PopupScenes::Level && steps.contains("enter")) return game.Run("home\nenter");

  // With no way to its scene, the popup gets a stage of its own over whatever the start-up shows.
  game.Wait(3);
  Node::Build("Stage", nullptr, [scene](Node& root) {
    root.Add<Canvas>();
    PopupManager::AddToScene(root, scene);
  });
  game.Step();
}

void ListPopups(std::vector<GalleryEntry>& entries) {
  for (const PopupTemplateTuple& row : RegisteredPopups()) {
    std::string name = EnumName(row.Popup);
    if (std::ranges::count(entries, name, &GalleryEntry::name) > 0) name += "_2";
    const auto show = [row](Harness& game) {
      GoToSceneOf(game, row.scenes);
      OpenPopup(row.Popup, row.sample ? row.sample() : PopupData(), false, true);
    };
    // Past the first level the start-up goes on by itself.
    const auto configure = [](HarnessOptions& options) {
      options.level = options.level.value_or(2);
      options.noTutorial = true;
    };
    entries.push_back({name, show, configure});
  }
}

}  // namespace

void AddPopupsTopic(Topics& topics) {
  topics.stateWriters.push_back(WritePopups);
  topics.gallerySources.push_back(ListPopups);
}

}  // namespace Quindle
