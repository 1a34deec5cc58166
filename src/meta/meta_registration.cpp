#include "meta/meta_registration.h"

#include "core/popups/popup_registry.h"
#include "core/transition/scene_names.h"
#include "meta/help/credits_popup.h"
#include "meta/help/help_popup.h"
#include "meta/map/episode_unlock_popup.h"
#include "meta/settings/settings_screens.h"
#include "meta/shell/main_ui.h"
#include "meta/star_collection/star_collection_new.h"
#include "platform/scene/scenes.h"

namespace Quindle {

void RegisterMeta() {
  Scenes::Register(SceneNames::META, MetaSceneLayout);
  RegisterPopup(eGamePopups::MAIN_SETTINGS, SettingPopupLayout, PopupScenes::Meta);
  RegisterPopup(eGamePopups::HELP_POPUP, HelpLayout, PopupScenes::Meta | PopupScenes::Level);
  RegisterPopup(eGamePopups::CREDITS_POPUP, CreditsLayout, PopupScenes::Meta);
  RegisterPopup(eGamePopups::EPISODE_UNLOCK_POPUP, EpisodeUnlockLayout, PopupScenes::Meta);
  RegisterPopup(eGamePopups::STARS_COLLECTION, StarCollectionLayout, PopupScenes::Meta, [] { return PopupData{3}; });
}

}  // namespace Quindle
