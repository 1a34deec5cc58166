// The meta scene: the step `home`, and gallery entries for its pages and the map.
#include <array>

#include "core/popups/popup_manager.h"
#include "core/transition/loading_screen.h"
#include "driver/level/tutorial_follower.h"
#include "driver/sight.h"
#include "driver/topics.h"
#include "meta/home/home_screen.h"
#include "meta/map/map_screen.h"
#include "meta/shell/main_ui.h"

namespace Quindle {
namespace {

// The controls that lead towards home from where the back key does not, the most direct first.
constexpr std::array WAYS_HOME{"playBtn",     "SkipBalloons", "CloseMap",     "HomeTab",        "Content/Collect",
                               "TapToReturn", "GotIt",        "Content/Exit", "BottomBar/Pause"};
// Longer than the home page takes to ask for its popups, and than the gap between two of them.
constexpr double CALM_SECONDS = 1.2;

bool Switching() { return LoadingScreen::Instance() && LoadingScreen::Instance()->IsSwitching(); }

bool PopupShows() { return PopupManager::Instance() && PopupManager::Instance()->IsPopupOpenedOrOpening(); }

bool TutorialTalks() { return Node::FindActive("Tutorial/Narration") || Node::FindActive("Tutorial/UserNamePanel"); }

bool SignInAsks() {
  return Node::FindActive("LocalSignIn/Dialog") || Node::FindActive("ChoosePlayerProgression/Dialog");
}

bool AtHome() {
  const HomeScreen* home = HomeScreen::Instance();
  return home && home->IsHomeScreenModeActive() && !MapScreen::IsOpen() && !PopupShows() && !Switching() &&
         !Node::FindActive("LocalAd") && !Node::FindActive("LocalStore") && !TutorialTalks() && !SignInAsks();
}

// Until the tutorial is over, the back key offers to quit where it would close a popup.
void DeclineToQuit(Harness& game) {
  game.Wait(CALM_SECONDS);
  game.Back();
  game.Wait(CALM_SECONDS);
  if (const auto cross = Sight::TapPoint("Window/Close")) return game.TapAt(*cross);
  if (TutorialAsks()) FollowTutorial(game);
}

void TakeOneStepHome(Harness& game) {
  if (game.CanTap("SkipAd")) return game.Tap("SkipAd");
  if (game.CanTap("CancelPurchase")) return game.Tap("CancelPurchase");
  if (game.CanTap("localToggle")) return game.Run("tap localToggle\ntap continueBtn");
  if (Switching()) return;
  if (SignInAsks()) return game.Back();
  if (game.IsShown("QUIT_CONFIRMATION")) return DeclineToQuit(game);
  if (TutorialTalks() || LevelTutorialShows()) return FollowTutorial(game);
  if (const BasePopup* popup = PopupShows() ? PopupManager::Instance()->TopPopup() : nullptr) {
    for (const char* control : {"ClaimPrize", "CloseResult", "QuitLevel"}) {
      if (game.CanTap(control)) return game.Tap(control);
    }
    // Leaving with a free booster has to be confirmed.
    if (popup->Popup() == eGamePopups::ONE_ACTION_IMAGE_POPUP && game.CanTap("Action")) return game.Tap("Action");
    if (popup->CloseOnBack()) return game.Back();
    // Reward shows want a tap, and offers that stay on back have a cross.
    // A message that back leaves standing, such as a deleted profile's, goes with its one answer.
    for (const char* control : {"TapButton", "Window/Close", "Action"}) {
      if (game.CanTap(control)) return game.Tap(control);
    }
    return;
  }
  for (const char* control : WAYS_HOME) {
    if (!game.CanTap(control)) continue;
    try {
      return game.Tap(control);
    } catch (const Failure&) {
      // A menu that closes shows its way out until it is gone; the next step looks again.
      if (game.IsShown(control)) throw;
      return;
    }
  }
}

void GoHome(Harness& game, const std::string&) {
  const double deadline = game.Seconds() + 2 * Harness::PATIENCE_SECONDS;
  while (game.WaitFor([] { return !AtHome(); }, CALM_SECONDS)) {
    if (game.Seconds() > deadline) throw Failure("found no way home from " + game.State().Dump());
    TakeOneStepHome(game);
    game.Wait(0.25);
  }
}

void ListPages(std::vector<GalleryEntry>& entries) {
  const auto atHome = [&entries](std::string name, std::function<void(Harness&)> then) {
    const auto show = [then = std::move(then)](Harness& game) {
      game.Run("home");
      then(game);
    };
    const auto configure = [](HarnessOptions& options) {
      options.level = options.level.value_or(24);
      options.noTutorial = true;
    };
    entries.push_back({std::move(name), show, configure});
  };
  for (const eGameScreens page : EnumValues<eGameScreens>()) {
    atHome("PAGE_" + EnumName(page), [page](Harness&) { MainUI::Instance()->RiderctToScreen(page); });
  }
  atHome("PAGE_HOME_MENU", [](Harness& game) { game.Tap("SlidingButtons/More"); });
  atHome("HELP_PAGE", [](Harness& game) { game.Run("tap SettingsButton\ntap HelpButton\ntap Topic\ntap Subtopic"); });
  atHome("AD", [](Harness& game) { game.Run("until FreeCoinsIcon\ntap FreeCoinsIcon"); });
  atHome("PAGE_INVENTORY_NEWS", [](Harness& game) { game.Run("tap InboxTab\ntap NewsTab\ntap news_welcome"); });
  atHome("PAGE_INVENTORY_QUESTS", [](Harness& game) { game.Run("tap InboxTab\ntap QuestsTab"); });
  entries.push_back({"TUTORIAL_WELCOME",
                     [](Harness& game) { game.Run("until playBtn\ntap playBtn\nuntil Tutorial/Narration"); },
                     [](HarnessOptions& options) {
                       options.noTutorial = false;
                       options.level.reset();
                     }});
  atHome("MAP", [](Harness& game) { game.Tap("MapButton"); });
}

}  // namespace

void AddHomeTopic(Topics& topics) {
  topics.steps["home"] = GoHome;
  topics.gallerySources.push_back(ListPages);
}

}  // namespace Quindle
