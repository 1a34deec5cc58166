/*
 * Switches the home page into the balloon game and back, and shows the balloon button when a game
 * is due. The clock's ticks drive the button; a click puts the bars out of use and starts the
 * game, and the game's finished event brings the page back. Both ways go through ShowGameLook.
 */
#include "meta/home/icons/balloon_icon.h"

#include "core/player/local_data_manager.h"
#include "core/player/user_data.h"
#include "core/sound/sound_base.h"
#include "economy/top_bar/top_hud_manager.h"
#include "meta/balloons/balloon_clock.h"
#include "meta/balloons/balloon_game_controller.h"
#include "meta/home/home_icon.h"
#include "meta/home/home_screen.h"
#include "meta/shell/main_ui.h"
#include "platform/animation/tween.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr float CHANGE_SECONDS = 0.2f;
constexpr float PAGE_ZOOM = 2;
constexpr float PANEL_STRETCH = 1.6f;

}  // namespace

void BalloonIcon::OnStart() {
  BalloonClock::Instance().ticked.Add(*this, &BalloonIcon::UpdateBalloonMGBtn);
  UpdateBalloonMGBtn();
}

void BalloonIcon::UpdateBalloonMGBtn() {
  // A column out of view is left as it is; the first tick after its return puts the button right.
  if (!GetNode().ActiveInHierarchy()) return;
  const int level = LocalDataManager::Instance().UserData().CurrentMatchThreeLevel();
  balloonMGBtnObj->SetActive(level >= BalloonClock::Config().UnlockLevel && BalloonClock::Instance().IsDue());
}

void BalloonIcon::BalloonMiniGameDelegate(BalloonGameController& controller) {
  SoundBase::PlayClick();
  ShowGameLook(true);
  MainUI::Instance()->HideBottomPanel();
  TopHudManager::Instance()->DeactiveButtons();
  controller.ActivateGameMode();
}

void BalloonIcon::BalloonMiniGameFinished() {
  ShowGameLook(false);
  MainUI::Instance()->ShowBottomPanel();
  balloonMGBtnObj->SetActive(false);
}

void BalloonIcon::ShowGameLook(bool game) {
  HomeScreen& home = *HomeScreen::Instance();
  home.SetIsHomeScreenModeActive(!game);
  // The zoom alone does not push these off every shape of screen.
  home.ShowHomeUIElements(!game);
  Tween::Scale(*home.defaultPanel, game ? PAGE_ZOOM : 1, CHANGE_SECONDS);

  Node& panel = *balloonMiniGamePanel;
  // A change still under way is dropped, so that two tweens don't work on one height. Entering
  // shrinks the panel from 1.6 to 1, leaving stretches it from 1 to 1.6, and the field is shown
  // throughout; on the way out it goes off at the end.
  Tween::CancelAll(panel);
  panel.SetLocalScale({1, game ? PANEL_STRETCH : 1}).Child("Field").SetActive(true);
  Tween::ScaleY(panel, game ? 1 : PANEL_STRETCH, CHANGE_SECONDS).OnComplete([&panel, game] {
    // This runs 0.2 s later, when the top bar may be gone, hence the null check below.
    panel.Child("Field").SetActive(game);
    // The bar's buttons come back with the page, not under taps still aimed at the last balloons.
    if (TopHudManager* bar = TopHudManager::Instance(); bar && !game) bar->ActiveButtons();
  });
}

void AddBalloonIcon(Node& column, BalloonGameController& game) {
  const HomeIcon parts = AddHomeIcon(column, "BalloonIcon", "events/balloons", "strPopBalloonPlay");
  Kit::Bob(parts.picture, 5);
  // The component sits on the column, so it can go on answering ticks while the button's node is
  // inactive.
  auto& icon = column.Add<BalloonIcon>();
  icon.balloonMGBtnObj = parts.node;
  icon.balloonMiniGamePanel = game.GetNode();
  parts.button->onClick.Add(game, [&icon, &game] { icon.BalloonMiniGameDelegate(game); });
  game.finished.Add(icon, &BalloonIcon::BalloonMiniGameFinished);
}

}  // namespace Quindle
