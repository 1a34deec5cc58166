// The launch's popup templates. Each topic's Register function adds its popups, a line each:
//
//   RegisterPopup(eGamePopups::LIVES_REFILL, LivesRefillLayout, PopupScenes::Meta | PopupScenes::Level);
//   RegisterPopup(eGamePopups::APP_UPDATE, AppUpdateLayout, PopupScenes::Meta, [] { return PopupData{"News", false};
//   });
//
// The layout adds the popup's BasePopup subclass to the root. The driver's gallery shows every registered popup.
#pragma once

#include <functional>
#include <vector>

#include "core/popups/game_popups.h"
#include "core/popups/popup_data.h"
#include "platform/scene/node.h"

namespace Quindle {

// "splash", "mainui" and "game".
enum class PopupScenes { Splash = 1, Meta = 2, Level = 4, All = 7 };

constexpr PopupScenes operator|(PopupScenes a, PopupScenes b) {
  return static_cast<PopupScenes>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Includes(PopupScenes scenes, PopupScenes scene) {
  return (static_cast<int>(scenes) & static_cast<int>(scene)) != 0;
}

struct PopupTemplateTuple {
  eGamePopups Popup = eGamePopups::NONE;
  Layout Template;
  PopupScenes scenes = PopupScenes::All;
  // Gives plausible data for the gallery, and may first set up whatever state the popup shows. Empty: no data.
  std::function<PopupData()> sample;
};

// In each scene, the first row of a kind wins.
void RegisterPopup(eGamePopups kind, Layout layout, PopupScenes scenes, std::function<PopupData()> sample = {});
const std::vector<PopupTemplateTuple>& RegisteredPopups();

}  // namespace Quindle
