/*
 * Connects the home scene to the rest of the game at launch. It registers the scene's layout,
 * subscribes the news, the quests and the balloon clock to account events, and ties each popup's
 * ID to its layout and the scenes it may appear in.
 */
#include "meta/meta_registration.h"

#include "core/account/account_events.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_registry.h"
#include "core/transition/scene_names.h"
#include "economy/quests/daily_quest_manager.h"
#include "meta/balloons/balloon_clock.h"
#include "meta/daily_login/daily_login_popup.h"
#include "meta/help/credits_popup.h"
#include "meta/help/help_popup.h"
#include "meta/map/episode_unlock_popup.h"
#include "meta/news/news_manager.h"
#include "meta/settings/settings_screens.h"
#include "meta/shell/main_ui.h"
#include "meta/star_collection/star_collection_new.h"
#include "platform/scene/scenes.h"

namespace Quindle {

void RegisterMeta() {
  Scenes::Register(SceneNames::META, MetaSceneLayout);
  NewsManager& news = NewsManager::Instance();
  AccountEvents::Instance().NewsReceived.Add(news, [&news](const Json& records) { news.LoadData(records); });
  // The handler is a static function of DailyQuestManager and needs no object of its own; the news
  // manager is merely passed as the listener.
  AccountEvents::Instance().LocalPlayerReset.Add(news, DailyQuestManager::OnRefreshData);
  AccountEvents::Instance().ActiveSecondPassed.Add(BalloonClock::Instance(), &BalloonClock::CountSecond);
  // The function given here runs when it is called, not during registration. It writes streak day
  // 4 into the player's data before returning the popup's data, so calling it has a lasting effect
  // beyond the popup.
  RegisterPopup(eGamePopups::DAILY_BONUS, DailyLoginLayout, PopupScenes::Meta, [] {
    LocalDataManager::Instance().UserData().DailyBonusData().SetStreakDay(4);
    return PopupData{""};
  });
  RegisterPopup(eGamePopups::MAIN_SETTINGS, SettingPopupLayout, PopupScenes::Meta);
  // Help is registered for two scenes, which is why the flags are combined.
  RegisterPopup(eGamePopups::HELP_POPUP, HelpLayout, PopupScenes::Meta | PopupScenes::Level);
  RegisterPopup(eGamePopups::CREDITS_POPUP, CreditsLayout, PopupScenes::Meta);
  RegisterPopup(eGamePopups::EPISODE_UNLOCK_POPUP, EpisodeUnlockLayout, PopupScenes::Meta);
  RegisterPopup(eGamePopups::STARS_COLLECTION, StarCollectionLayout, PopupScenes::Meta, [] { return PopupData{3}; });
}

}  // namespace Quindle
