/*
 * Registers the level scene, its help pages, its booster effects and its popups in a single call.
 * Each popup is given a layout function and the kinds of scene it belongs to, and some also a
 * function that makes their data. RegisterPair spares the popups that come in two variants a
 * second layout function.
 */
#include "level/level_registration.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/popups/popup_registry.h"
#include "core/transition/scene_names.h"
#include "level/booster_effects/booster_effects.h"
#include "level/menus/help_pages.h"
#include "level/menus/mechanic_help_pages.h"
#include "level/popups/booster_intro_popup.h"
#include "level/popups/level_goals_popup.h"
#include "level/popups/level_retry_popup.h"
#include "level/popups/power_rush_warning.h"
#include "level/popups/pre_failed_new.h"
#include "level/scene/level_scene.h"
#include "level/shop/buy_booster_popup.h"
#include "level/shop/in_game_shop.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

// The popup and its variant share a layout function, whose flag tells them apart.
void RegisterPair(eGamePopups plain, eGamePopups variant, void (*layout)(Node&, bool), PopupScenes scenes) {
  // The function pointer is captured by value, as the parameter is gone once this returns.
  // LEVEL_GOALS, for one, is laid out with false and LEVEL_GOALS_HARD with true.
  RegisterPopup(plain, [layout](Node& root) { layout(root, false); }, scenes);
  RegisterPopup(variant, [layout](Node& root) { layout(root, true); }, scenes);
}

}  // namespace

void RegisterLevel() {
  using enum eGamePopups;
  Scenes::Register(SceneNames::LEVEL, BuildLevelScene);
  RegisterHelpPages();
  RegisterMechanicHelpPages();
  RegisterBoosterEffects();
  // The configuration is read when the lambda is called and not at registration. BoosterList needs
  // at least one entry by then, since back() has no meaning on an empty list.
  RegisterPopup(BOOSTER_INTRO_POPUP, BoosterIntroPopupLayout, PopupScenes::Meta,
                [] { return PopupData{LoadedGameConfigurations::Instance().BoosterConfig()->BoosterList.back()}; });
  RegisterPair(LEVEL_GOALS, LEVEL_GOALS_HARD, LevelGoalsPopupLayout, PopupScenes::Meta);
  RegisterPair(LEVEL_RETRY, LEVEL_RETRY_HARD, LevelRetryPopupLayout, PopupScenes::Level);
  RegisterPair(PREFAILED_INGAME, PREFAILED_INGAME_POWERRUSH, PreFailedLayout, PopupScenes::Level);
  RegisterPopup(BOOST_BUY_POPUP, BuyBoosterLayout, PopupScenes::Meta | PopupScenes::Level,
                [] { return PopupData{BoostType::Rainbow, nullptr, nullptr, nullptr}; });
  RegisterPopup(SHOP_INGAME, InGameShopLayout, PopupScenes::Level);
  RegisterPopup(POWERRUSH_WARNING, PowerRushWarningLayout, PopupScenes::Level);
}

}  // namespace Quindle
