#include "driver/faults/monkey.h"

#include "app/app.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "driver/level/level_play.h"
#include "driver/level/tutorial_follower.h"
#include "driver/sight.h"
#include "level/level_manager.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/input_field.h"

namespace Quindle {
namespace {

constexpr double HANG_SECONDS = 120;
constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

struct Control {
  std::string path;
  Vec2 pixels;
  bool takesText;
};

std::vector<Control> ControlsInReach() {
  std::vector<Control> controls;
  for (const Sight::Control& control : Sight::ControlsInReach()) {
    controls.push_back({control.path, control.pixels, control.node->Get<InputField>() != nullptr});
  }
  return controls;
}

bool PopupShows() { return PopupManager::Instance() && PopupManager::Instance()->IsPopupOpenedOrOpening(); }

// Something in front of the board, such as the pause menu or the help page, stopped game time until it is closed.
bool PausedBehindPage() { return LevelManager::THIS() && LevelManager::THIS()->gameStatus() == GameState::Pause; }

bool BoardIsOpen() {
  const LevelManager* level = LevelManager::THIS();
  return level && level->TakesInput() && !PopupShows();
}

// What Play opens past the last level.
bool ComingSoonShows(const Harness& game) {
  const auto popups = PopupManager::Instance();
  const auto top = popups ? popups->TopPopup() : nullptr;
  return top && top->Popup() == eGamePopups::ONE_ACTION_POPUP && game.IsShown(Localized("strComingSoon"));
}

// Deleting the profile, logging out, and signing in to another account.
bool AsksToReplaceProgress() {
  constexpr const char* DIALOGS[] = {"CONFIRMATION_POPUP", "LOGOUT_CONFIRMATION", "LocalSignIn/Dialog",
                                     "ChoosePlayerProgression/Dialog"};
  return std::ranges::any_of(DIALOGS, [](const char* dialog) { return !Sight::Find(dialog).empty(); });
}

void RequireNotNegative(std::string_view name, const Json& amount) {
  if (amount.AsInt64() < 0) throw Failure(fmt::format("the player has {} {}", amount.Dump(), name));
}

}  // namespace

Monkey::Monkey(Harness& game, std::uint64_t seed, Witness witness)
    : m_game(game), m_whim(seed), m_bot(seed), m_witness(std::move(witness)) {}

void Monkey::Act() {
  struct Habit {
    void (Monkey::*act)();
    int inMenus;
    int onBoard;
  };
  static constexpr Habit HABITS[] = {
      {&Monkey::TapControl, 560, 130},
      {&Monkey::TapAnywhere, 90, 170},
      {&Monkey::Drag, 60, 150},
      {&Monkey::PressBack, 70, 15},
      {&Monkey::TypeText, 50, 5},
      {&Monkey::Progress, 130, 490},
      {&Monkey::PlayOn, 0, 40},
      {&Monkey::ToggleNetwork, 15, 10},
      {&Monkey::Sleep, 20, 13},
      {&Monkey::Restart, 5, 2},
      {&Monkey::Resize, 4, 4},
      {&Monkey::Look, 5, 3},
      {&Monkey::LeaveWhilePressing, 8, 10},
  };
  const auto weight = BoardIsOpen() ? &Habit::onBoard : &Habit::inMenus;
  int total = 0;
  for (const Habit& habit : HABITS) total += habit.*weight;
  int draw = m_whim.Range(0, total);
  const Habit* chosen = std::ranges::find_if(HABITS, [&](const Habit& habit) { return (draw -= habit.*weight) < 0; });

  ++m_actions;
  (this->*chosen->act)();
  Pause();
  Inspect();
  if (Engine::QuitRequested()) Restart();
}

void Monkey::ProveNoDeadEnd() {
  Announce("home");
  m_game.Run("home");
  Announce("wait for lives, then enter");
  // Lives do not come sooner for a clock that was set back.
  m_game.Clock(4 * HOUR + std::exchange(m_secondsSetBack, 0));
  m_game.Run("home");
  if (CampaignIsOver()) {
    // Nothing is left to play, so the menus get the time until the next proof.
    m_staysInMenus = true;
    return Inspect();
  }
  m_game.Run("enter");
  m_staysInMenus = !m_staysInMenus;
  if (m_staysInMenus) m_game.Run("home");
  Inspect();
}

// Past the last level, Play says that more levels are coming, which a player closes to go on in the menus. Otherwise
// it opens the level's goals, or something that the way into the level puts away.
bool Monkey::CampaignIsOver() {
  const auto play = m_game.RestingTapPoint("PlayButton");
  if (!play) return false;
  Announce("tap PlayButton");
  m_game.TapAt(*play);
  constexpr double SECONDS_TO_OPEN = 5;
  m_game.WaitFor([this] { return IsGoalsPopupOpen() || ComingSoonShows(m_game); }, SECONDS_TO_OPEN);
  if (!ComingSoonShows(m_game)) return false;
  Announce("close the coming soon, then home");
  m_game.Tap("Window/Content/Action");
  m_game.Until([this] { return !ComingSoonShows(m_game); }, "the coming soon to close");
  m_game.Run("home");
  return true;
}

void Monkey::TapControl() {
  const std::vector<Control> controls = ControlsInReach();
  if (controls.empty()) return TapAnywhere();
  // Curiosity takes it deep into the menus: of a few controls it prefers the one that it knows least.
  const Control control = std::ranges::min({Pick(controls), Pick(controls), Pick(controls)}, {},
                                           [this](const Control& each) { return m_timesTapped[each.path]; });
  ++m_timesTapped[control.path];
  // Otherwise every run would soon be back at the first level.
  const bool startsOver = control.path.ends_with("DeleteProfileButton") || control.path.ends_with("LogOutButton");
  if (startsOver && Chance(0.95f)) return;
  const int taps = Chance(0.15f) ? m_whim.Range(2, 5) : 1;
  Announce(fmt::format("tap {} x{}", control.path, taps));
  for (int tap = 0; tap < taps; ++tap) m_game.TapAt(control.pixels);
  if (control.takesText) {
    TypeText();
    return Look();
  }
  if (!Chance(0.1f)) return;
  // Before whatever the first tap opens can cover it.
  const Control& other = Pick(controls);
  Announce("and at once " + other.path);
  m_game.TapAt(other.pixels);
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  const bool twice = Chance(0.3f);
  Announce(fmt::format("touch {:.0f},{:.0f}{}", point.x, Screen::Size().y - point.y, twice ? " twice" : ""));
  m_game.TapAt(point);
  if (twice) m_game.TapAt(point);
}

void Monkey::Drag() {
  const Vec2 from = AnyPoint();
  const Vec2 to = Chance(0.5f) ? AnyPoint() : from + m_whim.InsideUnitCircle() * Screen::Size().x / 5.f;
  const float height = Screen::Size().y;
  Announce(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f}", from.x, height - from.y, to.x, height - to.y));
  m_game.Swipe(from, to, m_whim.Range(1, 12));
}

void Monkey::PressBack() {
  Announce("back");
  m_game.Back();
}

void Monkey::TypeText() {
  static const std::string TEXTS[] = {
      "Momo",        "Whiskers",      "Whiskers",           "Happy Paws\n", "\n",           "\b\b\b\b\b\b\b\b",
      "   ",         "Größe ñ 猫 🐒", "<b><color=#f00>x",   "{0}{}",        "%s%n'\"\\;--", "#hello\n",
      "-2147483649", "\xff\xc3",      std::string(300, 'W')};
  const std::string& text = Pick(TEXTS);
  Announce("type " + Json(text.substr(0, 20)).Dump());
  m_game.Type(text);
}

// Chance alone would seldom get through a tutorial or win a level.
void Monkey::Progress() {
  if (LevelTutorialShows()) {
    Announce("follow the tutorial");
    FollowTutorial(m_game);
    return;
  }
  if (BoardIsOpen()) {
    const auto move = m_bot.Choose(CurrentLevel());
    if (!move) return;
    Announce(fmt::format("swipe {},{} {},{}", move->from.col, move->from.row, move->to.col, move->to.row));
    const Vec2 from = CellPixels(move->from), to = CellPixels(move->to);
    if (!move->IsDoubleTap()) return m_game.Swipe(from, to, 2);
    m_game.TapAt(from);
    return m_game.TapAt(from);
  }
  if (m_game.CanTap("passphraseField")) return SignIn();
  if (m_staysInMenus) return TapControl();
  for (const char* control : {"Window/Content/Play", "PlayButton", "NameContinue", "SkipAd"}) {
    if (const auto point = Sight::TapPoint(control)) {
      Announce(fmt::format("tap {}", control));
      return m_game.TapAt(*point);
    }
  }
}

void Monkey::SignIn() {
  const std::string name = Chance(0.5f) ? "Ann" : "Bob";
  Announce("sign in as " + name);
  for (const auto& [field, text] : {std::pair("nameField", name), {"passphraseField", "bananas for " + name}}) {
    if (const auto point = Sight::TapPoint(field)) m_game.TapAt(*point);
    m_game.Type(std::string(64, '\b') + text);
  }
  if (const auto point = Sight::TapPoint("signInButton")) m_game.TapAt(*point);
}

// A spell of patience, which is what wins levels and shows a board that never comes to rest. It ends where the board
// is no longer the thing to act on: a popup or a page in front of it, or the level over or gone.
void Monkey::PlayOn() {
  const auto waits = [] {
    return !LevelManager::THIS() || PopupShows() || PausedBehindPage() || IsLevelOver() ||
           CurrentLevel().IsBoardAtRest();
  };
  for (int moves = m_whim.Range(1, 30); moves > 0 && BoardIsOpen(); --moves) {
    Progress();
    m_game.Wait(0.5);
    Announce("settle");
    m_game.Until(waits, "the board to come to rest", HANG_SECONDS);
    m_game.WaitFor(BoardIsOpen, 1);
  }
}

void Monkey::ToggleNetwork() {
  const bool on = !m_game.Options().offline && Chance(0.65f);
  Announce(on ? "network on" : "network off");
  Device::Instance().SetReachable(on);
}

void Monkey::Sleep() {
  static constexpr double JUMPS[] = {0, 0, 5, 90, HOUR / 2, 3 * HOUR, DAY, DAY, 3 * DAY, 8 * DAY, -HOUR, -2 * DAY};
  const double seconds = Pick(JUMPS);
  Announce(fmt::format("clock {}", seconds));
  m_secondsSetBack += std::max(-seconds, 0.0);
  m_game.Clock(seconds);
}

void Monkey::LeaveWhilePressing() {
  const Vec2 point = AnyPoint();
  Announce(fmt::format("leave while pressing {:.0f},{:.0f}", point.x, Screen::Size().y - point.y));
  Input::FeedPointerButton(point, true);
  m_game.Step(m_whim.Range(1, 20));
  Chance(0.5f) ? m_game.Back() : m_game.Clock(1);
  Input::FeedPointerButton(AnyPoint(), false);
  m_game.Step();
}

void Monkey::Resize() {
  static const Vec2 SIZES[] = {{540, 960}, {540, 1200}, {768, 1024}, {1280, 720}, {270, 480}};
  const Vec2 size = Pick(SIZES);
  Announce(fmt::format("resize {}x{}", size.x, size.y));
  Screen::SetSize(size);
  m_game.Step();
}

// Nothing else draws, and a missing picture or an impossible text shows only then.
void Monkey::Look() {
  Announce("look");
  m_photographer.Take();
}

void Monkey::Restart() {
  Announce("restart");
  m_game.Restart();
}

void Monkey::Announce(const std::string& action) {
  if (m_witness) m_witness(action);
}

void Monkey::Pause() {
  static constexpr float LONGEST_PAUSES[] = {0, 0.1f, 0.4f, 0.4f, 1, 1, 2.5f};
  const float longest = Pick(LONGEST_PAUSES);
  for (float left = m_whim.Range(0.f, longest); left > 0;) {
    const float frame = Chance(0.02f) ? m_whim.Range(0.1f, 0.5f) : m_whim.Range(0.004f, 0.07f);
    m_game.Step(1, frame);
    left -= frame;
  }
}

void Monkey::Inspect() {
  const Json state = m_game.State();
  RequireNotNegative("coins", state["coins"]);
  RequireNotNegative("lives", state["lives"]);
  RequireNotNegative("moves or seconds", state["limit"]);
  for (const auto& [booster, count] : state["boosters"].Members()) RequireNotNegative(booster, count);

  m_screensSeen.insert(state["scene"].AsString());
  for (const Json& popup : state["popups"].Items()) m_screensSeen.insert(popup.AsString());

  const int level = state["level"].AsInt();
  if (const int before = std::exchange(m_level, level); level < before && m_game.Seconds() > m_mayLoseProgressUntil) {
    throw Failure(fmt::format("the player fell from level {} to {}", before, level));
  }
  if (AsksToReplaceProgress()) m_mayLoseProgressUntil = m_game.Seconds() + Harness::PATIENCE_SECONDS;
}

Vec2 Monkey::AnyPoint() { return Screen::Size() * Vec2{m_whim.Value(), m_whim.Value()}; }

}  // namespace Quindle
