#include "driver/level/level_play.h"

#include "board/cells/square.h"
#include "core/popups/popup_manager.h"
#include "core/transition/loading_screen.h"
#include "core/transition/scene_names.h"
#include "driver/glance.h"
#include "driver/level/bot.h"
#include "driver/level/tutorial_follower.h"
#include "level/level_manager.h"
#include "level/popups/level_goals_popup.h"
#include "match/match_engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

constexpr double HANG_SECONDS = 120;
// What a person takes to find a move, which matters only against the clock.
constexpr double THINKING_SECONDS = 1.2;

bool IsSwitchingScenes() { return LoadingScreen::Instance() && LoadingScreen::Instance()->IsSwitching(); }

bool TakesInput() {
  const LevelManager* level = LevelManager::THIS();
  return level && level->TakesInput() && level->IsBoardAtRest() && !level->match->reshuffle.bHandlingNoMatches &&
         level->itemGeneratorManager.IsProcessingFullyCompleted() && !IsSwitchingScenes();
}

bool IsHelpShown() { return LevelManager::THIS() && LevelManager::THIS()->objects.help->ActiveSelf(); }

bool IsPauseMenuShown() { return LevelManager::THIS() && LevelManager::THIS()->objects.menuPause->ActiveSelf(); }

// The splash waits for a tap only from a new player who is offline.
void PassSplash(Harness& game, const std::function<bool()>& done) {
  game.Until([&] { return done() || (Scenes::IsLoaded(SceneNames::SPLASH) && game.CanTap("playBtn")); },
             "the start-up");
  if (!done()) game.Tap("playBtn");
  game.Until(done, "the start-up");
}

// From wherever the game is: home, and its Play button. What opens in between, or in place of the goals, a person
// puts away on the way home, and tries again.
void OpenGoalsPopup(Harness& game) {
  constexpr int TRIES = 3;
  constexpr double SECONDS_TO_OPEN = 5;
  for (int tries = 1; !IsGoalsPopupOpen(); ++tries) {
    game.Run("home");
    if (const auto play = game.RestingTapPoint("PlayButton")) game.TapAt(*play);
    if (game.WaitFor(IsGoalsPopupOpen, SECONDS_TO_OPEN)) return;
    if (tries == TRIES) throw Failure(fmt::format("home's PlayButton opens no goals popup {} times over", TRIES));
  }
}

// The tutorial may speak over the goals before the level, when Play at home came before it: a person reads it, does
// what it asks, and plays.
void PlayFromGoals(Harness& game) {
  constexpr double SECONDS_TO_LEAVE = 5;
  const double deadline = game.Seconds() + HANG_SECONDS;
  const auto gone = [] { return Scenes::IsLoaded(SceneNames::LEVEL) || !IsGoalsPopupOpen(); };
  while (!gone()) {
    if (game.Seconds() > deadline) throw Failure("the goals popup's Play leads nowhere");
    if (TutorialAsks()) {
      if (!FollowTutorial(game)) throw Failure("cannot do what the tutorial asks over the goals");
    } else if (const auto play = game.RestingTapPoint("Window/Content/Play")) {
      game.TapAt(*play);
      game.WaitFor(gone, SECONDS_TO_LEAVE);
    }
  }
}

// Until the level is over, or waits for the player: with a move of their own, or with what the tutorial shows.
void AwaitPlayer(Harness& game) {
  // One stage of the level can leave the board open for a frame before the next takes it.
  int calmFrames = 0;
  const auto settled = [&calmFrames] {
    const bool waits = LevelTutorialShows() || (TakesInput() && !CurrentLevel().IsTutorialStepPending());
    calmFrames = waits ? calmFrames + 1 : 0;
    return calmFrames > 3 || IsLevelOver() || IsHelpShown() || IsPauseMenuShown();
  };
  if (!game.WaitFor(settled, HANG_SECONDS)) {
    throw Hang(fmt::format("the board hangs in {}", EnumName(CurrentLevel().gameStatus())));
  }
  if (IsHelpShown()) {
    game.Tap("GotIt");
    game.Until([] { return !IsHelpShown(); }, "the help to close");
  } else if (IsPauseMenuShown()) {
    // A player who paused, and is to play on, resumes.
    game.Tap("MenuPause/Window/Content/Resume");
    game.Until([] { return !IsPauseMenuShown(); }, "the pause menu to close");
  } else {
    return;
  }
  AwaitPlayer(game);
}

void AwaitFirstMove(Harness& game) {
  game.Until([] { return LevelManager::THIS() && !IsSwitchingScenes(); }, "the level");
  AwaitPlayer(game);
}

void Perform(Harness& game, const PossibleMove& move) {
  if (move.IsDoubleTap()) {
    // A press that is still remembered from the last move would swallow the first tap.
    game.Wait(CurrentLevel().DoubleTapPeriod);
    game.TapAt(CellPixels(move.from));
    game.TapAt(CellPixels(move.from));
  } else {
    game.Swipe(CellPixels(move.from), CellPixels(move.to), 2);
  }
}

}  // namespace

bool IsGoalsPopupOpen() {
  const auto popups = PopupManager::Instance();
  return popups && dynamic_cast<LevelGoalsPopup*>(popups->TopPopup().Get());
}

LevelManager& CurrentLevel() {
  if (!LevelManager::THIS()) throw Failure("no level is loaded");
  return *LevelManager::THIS();
}

bool IsLevelOver() {
  const GameState state = CurrentLevel().gameStatus();
  return state == GameState::Win || state == GameState::PreFailed || state == GameState::BlockedGame;
}

Vec2 CellPixels(Coord cell) { return Camera::WorldToScreen(CurrentLevel().GetSquare(cell.col, cell.row)->Position()); }

void EnterLevel(Harness& game) {
  game.Until([] { return !IsSwitchingScenes(); }, "the cover to lift");
  try {
    if (!Scenes::IsLoaded(SceneNames::LEVEL)) {
      OpenGoalsPopup(game);
      PlayFromGoals(game);
    }
    AwaitFirstMove(game);
  } catch (const Hang&) {
    throw;
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}, where the screen shows {}", failure.what(), Glance(game)));
  }
}

void JumpIntoLevel(Harness& game) {
  PassSplash(game, [] { return Scenes::IsLoaded(SceneNames::META) || Scenes::IsLoaded(SceneNames::LEVEL); });
  const SceneOperation load = Scenes::Load(SceneNames::LEVEL);
  Scenes::Load(SceneNames::LOADING, LoadMode::Additive);
  game.Until([&load] { return load.IsDone(); }, "the level's scene");
  AwaitFirstMove(game);
}

void Settle(Harness& game) {
  const double deadline = game.Seconds() + HANG_SECONDS;
  for (AwaitPlayer(game); LevelTutorialShows() && !IsLevelOver(); AwaitPlayer(game)) {
    if (game.Seconds() > deadline) throw Hang("the tutorial refuses what its pointer shows");
    FollowTutorial(game);
  }
}

void PlayLevel(Harness& game, std::uint64_t seed, int moves) {
  Bot bot(seed);
  double lastMoveAt = game.Seconds();
  for (Settle(game); !IsLevelOver() && moves != 0; Settle(game)) {
    const LevelManager& level = CurrentLevel();
    if (level.IsTimed()) game.Wait(THINKING_SECONDS);
    const int movesBefore = level.moveID;
    const auto move = TakesInput() ? bot.Choose(level) : std::nullopt;
    // Without a move the board reshuffles by itself, once it has been idle for a while.
    move ? Perform(game, *move) : game.Wait(0.5);
    Settle(game);
    if (level.moveID != movesBefore) {
      lastMoveAt = game.Seconds();
      --moves;
    } else if (!IsLevelOver() && game.Seconds() - lastMoveAt > HANG_SECONDS) {
      throw Hang(move ? fmt::format("the board refuses {},{} to {},{}", move->from.col, move->from.row, move->to.col,
                                    move->to.row)
                      : "the board has no move");
    }
  }
}

}  // namespace Quindle
