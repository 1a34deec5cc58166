/*
 * Keeps one list of popup templates for the launch, in order of registration, which decides the
 * row that a scene's lookup meets first.
 */
#include "core/popups/popup_registry.h"

#include "platform/base/launch.h"

namespace Quindle {

namespace {

struct Registry {
  std::vector<PopupTemplateTuple> popupList;
};

}  // namespace

void RegisterPopup(eGamePopups kind, Layout layout, PopupScenes scenes, std::function<PopupData()> sample) {
  PerLaunch<Registry>().popupList.push_back({kind, std::move(layout), scenes, std::move(sample)});
}

const std::vector<PopupTemplateTuple>& RegisteredPopups() { return PerLaunch<Registry>().popupList; }

}  // namespace Quindle
