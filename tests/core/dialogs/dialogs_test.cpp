/*
 * Drives the shared popups through the running game: a test opens one, taps or types as a player
 * would, and uses Settled to see which popups remain. Results are also read from callbacks, the
 * player's coins, stored preferences and opened addresses. Popups stack up, so a test that opens a
 * second one first lets the earlier one close.
 */
#include <gmock/gmock.h>

#include "core/dialogs/dialogs.h"
#include "core/dialogs/rate_app_popup.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"
#include "support/popup_stage.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum eGamePopups;
using SharedDialogs = PopupStage;

constexpr Vec2 BACKDROP{20, 20};

TEST_F(SharedDialogs, AMessageTakesItsArgumentAndAMandatoryOneOnlyItsButton) {
  // The trailing 7 is put into the localized title, which then reads "Level 7".
  OpenPopup(ONE_ACTION_POPUP, {"", "strLevelTitle", "", nullptr, 7});
  game.Until("Level 7");
  game.Tap("Okay");
  EXPECT_THAT(Settled(), IsEmpty());

  int actions = 0;
  Dialogs::ShowMessage({.action = [&] { ++actions; }, .mandatory = true});
  Settled();
  // Neither the back button nor a tap outside the window may end a mandatory message. Its own
  // button runs the action once, and the popup still stays open afterwards.
  game.Back();
  game.TapAt(BACKDROP);
  EXPECT_FALSE(game.IsShown("Window/Close"));
  game.Tap("Okay");
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(Settled(), ElementsAre(ONE_ACTION_POPUP));
}

TEST_F(SharedDialogs, APictureMessageRunsOneCallbackOnly) {
  std::string calls;
  for (const char* control : {"Okay", "Window/Close"}) {
    Dialogs::ShowPictureMessage({.action = [&] { calls += "action "; }, .onClose = [&] { calls += "close"; }});
    game.Tap(control);
    EXPECT_THAT(Settled(), IsEmpty());
  }
  // Okay adds "action " and the close button adds "close". Had either control run both callbacks,
  // the joined text would be longer.
  EXPECT_EQ(calls, "action close");
}

TEST_F(SharedDialogs, AForcedUpdateCannotBeDismissed) {
  Dialogs::ShowAppUpdate("Notes", true);
  Settled();
  game.Back();
  game.TapAt(BACKDROP);
  // Even Download leaves the popup up, so the player cannot get past it by opening the store and
  // coming back.
  game.Tap("Download");
  EXPECT_THAT(Settled(), ElementsAre(APP_UPDATE));
  EXPECT_THAT(Device::Instance().OpenedUrls(), ElementsAre(testing::EndsWith("com.quindle.pets")));
}

TEST_F(SharedDialogs, RatingPaysOnceAndOnlyAutomaticOffersCount) {
  const UserData& player = LocalDataManager::Instance().UserData();
  OpenPopup(RATE_APP, {true});
  game.Tap("Rate");
  // Taken after the rewarded rating; the second rating must leave exactly this balance.
  const int afterReward = player.CoinsCount();
  EXPECT_GT(afterReward, UserData::DEF_COINS);
  Settled();

  OpenPopup(RATE_APP, {}, true, true);
  game.Until("NonRewarded");
  game.Tap("Rate");
  EXPECT_EQ(player.CoinsCount(), afterReward);
  // The popup was opened twice but the counter stands at 1, as the first opening is not counted.
  EXPECT_EQ(Prefs::GetInt("AppRatedShown"), 1);
  EXPECT_EQ(Prefs::GetInt("AppRated"), 1);
}

TEST_F(SharedDialogs, TheRatingsStarsAreLitUpToTheOneTapped) {
  OpenPopup(RATE_APP);
  Settled();
  // Casting to a reference throws if another popup is on top, where a pointer would give null.
  const auto& popup = dynamic_cast<RateAppPopup&>(*PopupManager::Instance()->TopPopup());
  const auto lit = [&] {
    std::string shown;
    for (const Ref<Image>& star : popup.stars) shown += star->color == Color::White() ? '*' : '.';
    return shown;
  };
  EXPECT_EQ(lit(), "*****");
  // The order goes down, up, down and up again, so stars must be switched off as well as on; from
  // five lit, tapping 1 has to darken four.
  for (const auto& [tapped, shown] : {std::pair(3, "***.."), {5, "*****"}, {1, "*...."}, {4, "****."}}) {
    game.Tap("Star" + std::to_string(tapped));
    EXPECT_EQ(lit(), shown) << tapped;
  }
  EXPECT_THAT(Settled(), ElementsAre(RATE_APP)) << "a star only chooses; Rate rates";
}

TEST_F(SharedDialogs, AnEmptyNameIsRefused) {
  OpenPopup(PLAYER_NAME);
  Settled();
  // Twenty backspaces clear the name already in the field, and the button then gives way to its
  // disabled twin.
  game.Type(std::string(20, '\b'));
  EXPECT_TRUE(game.IsShown("ContinueDisabled"));
  game.Type("Mia");
  game.Tap("Continue");
  EXPECT_THAT(Settled(), IsEmpty());
  EXPECT_EQ(LocalDataManager::Instance().UserData().PlayerName(), "Mia");
}

TEST_F(SharedDialogs, ALanguageChangeReturnsThroughTheSplashAndLasts) {
  OpenPopup(LANG_POPUP);
  game.Until("ConfirmDisabled");
  game.Tap("German");
  game.Tap("Content/Confirm");
  game.Wait(1);
  EXPECT_TRUE(Scenes::IsLoaded(SceneNames::SPLASH));
  // The splash shows no play button after a language change, and the game reaches home without a
  // tap.
  EXPECT_FALSE(game.IsShown("playBtn"));
  UntilHome();
  EXPECT_FALSE(MetaIngameDataBridge::Instance().LangChanged);
  // Back opens a question whose answers are already in German, and the restart below shows that
  // the choice was stored.
  game.Back();
  game.Until("Nein");

  game.Restart();
  UntilHome();
  EXPECT_EQ(Localized("strYes"), "Ja");
}

}  // namespace
}  // namespace Quindle
