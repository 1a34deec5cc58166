#include "driver/way_home.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "core/popups/popup_manager.h"
#include "core/transition/loading_screen.h"
#include "driver/glance.h"
#include "driver/level/tutorial_follower.h"
#include "driver/sight.h"
#include "meta/home/home_screen.h"
#include "meta/map/map_screen.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

// Longer than the home page takes to ask for its popups, and than the gap between two of them.
constexpr double CALM_SECONDS = 1.2;
constexpr double LOOK_SECONDS = 0.25;
constexpr double MOST_SECONDS_TO_SETTLE = 3;
constexpr std::size_t ATTEMPTS_TOLD = 24;

// A popup's or an overlay's own ways out, those that lead towards home first: leaving the level from its pause menu,
// a cross, declining to quit, the one answer of a message or a reward, and paying last.
constexpr const char* ANSWERS[] = {"Content/Exit", "QuitLevel",   "Close",       "No",           "Okay",
                                   "GotIt",        "Collect",     "Skip",        "TapButton",    "ClaimPrize",
                                   "CloseResult",  "TapToReturn", "SkipAd",      "SkipBalloons", "CancelPurchase",
                                   "Cancel",       "localToggle", "continueBtn", "Action",       "Continue"};
// Where the back key and the answers do not lead: the splash's way in, the map's cross, the bottom bar, the pause.
constexpr const char* WAYS_HOME[] = {"playBtn", "CloseMap", "HomeTab", "BottomBar/Pause"};

struct Attempt {
  std::string name;
  std::function<bool(const Harness&)> possible;
  std::function<void(Harness&)> act;
};

bool Switching() { return LoadingScreen::Instance() && LoadingScreen::Instance()->IsSwitching(); }

bool PopupShows() { return PopupManager::Instance() && PopupManager::Instance()->IsPopupOpenedOrOpening(); }

bool TutorialTalks() { return Node::FindActive("Tutorial/Narration") || Node::FindActive("Tutorial/UserNamePanel"); }

bool SignInAsks() {
  return Node::FindActive("LocalSignIn/Dialog") || Node::FindActive("ChoosePlayerProgression/Dialog");
}

// What moves away or is covered while it comes to rest was not there to tap; the screen is judged afterwards.
Attempt TapOn(std::string what) {
  return {"tap " + what, [what](const Harness& game) { return game.CanTap(what); },
          [what](Harness& game) {
            if (const auto point = game.RestingTapPoint(what)) game.TapAt(*point);
          }};
}

Attempt SwipeAcross(std::string name, float from, float to) {
  return {std::move(name), [](const Harness&) { return true; },
          [from, to](Harness& game) {
            const Vec2 size = Screen::Size();
            game.Swipe({size.x * from, size.y / 2}, {size.x * to, size.y / 2}, 10);
          }};
}

const std::vector<Attempt>& Attempts() {
  static const std::vector<Attempt> attempts = [] {
    std::vector<Attempt> list{{"back", [](const Harness&) { return true; }, [](Harness& game) { game.Back(); }}};
    for (const char* answer : ANSWERS) list.push_back(TapOn(answer));
    list.push_back({"do what the tutorial shows", [](const Harness&) { return TutorialAsks(); },
                    [](Harness& game) { FollowTutorial(game); }});
    for (const char* way : WAYS_HOME) list.push_back(TapOn(way));
    list.push_back(SwipeAcross("swipe to the right", 0.2f, 0.8f));
    list.push_back(SwipeAcross("swipe to the left", 0.8f, 0.2f));
    return list;
  }();
  return attempts;
}

// What tells one screen from another to a person: what lies in front, and which of the attempts it offers.
std::string ScreenKey(const Harness& game) {
  std::string key = Scenes::Active();
  if (const auto manager = PopupManager::Instance()) {
    for (const auto& popup : manager->OpenPopups()) key += " " + EnumName(popup->Popup());
  }
  const HomeScreen* home = HomeScreen::Instance();
  for (const bool shows : {home && home->IsHomeScreenModeActive(), MapScreen::IsOpen(), TutorialTalks(),
                           LevelTutorialShows(), SignInAsks(), Switching()}) {
    key += shows ? '1' : '0';
  }
  key += ' ';
  for (const Attempt& attempt : Attempts()) key += attempt.possible(game) ? '1' : '0';
  return key;
}

// The screen once it has stopped changing, or after a few seconds of change.
std::string SettledScreen(Harness& game) {
  std::string key = ScreenKey(game);
  for (double waited = 0; waited < MOST_SECONDS_TO_SETTLE; waited += LOOK_SECONDS) {
    game.Wait(LOOK_SECONDS);
    if (std::string now = ScreenKey(game); std::exchange(key, std::move(now)) == key) break;
  }
  return key;
}

}  // namespace

bool AtHome() {
  const HomeScreen* home = HomeScreen::Instance();
  return home && home->IsHomeScreenModeActive() && !MapScreen::IsOpen() && !PopupShows() && !Switching() &&
         !Node::FindActive("LocalAd") && !Node::FindActive("LocalStore") && !TutorialTalks() && !SignInAsks();
}

void GoHome(Harness& game) {
  const double deadline = game.Seconds() + 2 * Harness::PATIENCE_SECONDS;
  const std::vector<Attempt>& attempts = Attempts();
  // Of every screen, the attempts made on it: a way that led back to it is not taken again at once.
  std::map<std::string, std::set<std::size_t>> made;
  std::vector<std::string> told;
  while (game.WaitFor([] { return !AtHome(); }, CALM_SECONDS)) {
    if (game.Seconds() > deadline) {
      const auto from = told.size() > ATTEMPTS_TOLD ? told.end() - ATTEMPTS_TOLD : told.begin();
      throw Failure(fmt::format("found no way home: the screen shows {}; tried {}{}", Glance(game),
                                from == told.begin() ? "" : "... ", fmt::join(from, told.end(), ", ")));
    }
    if (Switching()) {
      game.Wait(LOOK_SECONDS);
      continue;
    }
    const std::string before = SettledScreen(game);
    std::set<std::size_t>& madeHere = made[before];
    std::size_t next = 0;
    while (next < attempts.size() && (madeHere.contains(next) || !attempts[next].possible(game))) ++next;
    if (next == attempts.size()) {
      // Everything has been tried here once; a person tries again.
      madeHere.clear();
      told.emplace_back("wait");
      game.Wait(CALM_SECONDS);
      continue;
    }
    madeHere.insert(next);
    attempts[next].act(game);
    told.push_back(attempts[next].name + (SettledScreen(game) == before ? " (no change)" : ""));
  }
}

}  // namespace Quindle
