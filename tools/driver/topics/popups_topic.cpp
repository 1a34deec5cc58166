// Popups: the state's list of the open ones, and a gallery entry for each that the game registers.
#include "core/popups/popup_manager.h"
#include "core/transition/scene_names.h"
#include "driver/topics.h"
#include "platform/scene/scenes.h"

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
  if (Includes(scenes, PopupScenes::Meta)) return game.Run("home");
  if (Includes(scenes, PopupScenes::Level)) return game.Run("home\nenter");
  game.Until([] { return Scenes::IsLoaded(SceneNames::SPLASH); }, "the splash screen");
}

void ListPopups(std::vector<GalleryEntry>& entries) {
  for (const PopupTemplateTuple& row : RegisteredPopups()) {
    std::string name = EnumName(row.Popup);
    if (std::ranges::count(entries, name, &GalleryEntry::name) > 0) name += "_2";
    const auto show = [row](Harness& game) {
      GoToSceneOf(game, row.scenes);
      OpenPopup(row.Popup, row.sample ? row.sample() : PopupData(), false, true);
    };
    const auto configure = [row](HarnessOptions& options) {
      // The splash screen waits only for a new player with no network.
      options.offline |= row.scenes == PopupScenes::Splash;
      if (row.scenes != PopupScenes::Splash) options.level = options.level.value_or(2);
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
