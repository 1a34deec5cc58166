// A level in a script: `enter`, `settle`, `follow`, `play [MOVES]`, its fields of the state, and its screens in the
// gallery.

#include "board/cells/square.h"
#include "driver/glance.h"
#include "driver/level/level_play.h"
#include "driver/level/tutorial_follower.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "level/level_manager.h"

namespace Quindle {
namespace {

// Lets scripts enter, settle and play a level, and describes the level in the state's JSON.
// WriteLevel adds the status, the limit, the score, the goals and the board, which BoardState
// builds row by row from CellState. A cell without an item has null as its piece and color. The
// gallery entries reuse the same steps, except for the reward screen, whose win is forced.
Json CellState(const Square& square) {
  const Item* piece = square.item;
  return Json::Object({{"cell", EnumName(square.type)},
                       {"layers", square.block.size()},
                       {"piece", piece ? Json(EnumName(piece->currentType)) : Json()},
                       {"color", piece ? Json(piece->COLOR) : Json()}});
}

Json BoardState(const LevelManager& level) {
  Json rows = Json::Array();
  // Ends at the first row without a first cell, even below maxRows. A row that has its first cell
  // must be whole, as the others are dereferenced unchecked.
  for (int row = 0; row < level.LC->maxRows && level.GetSquare(0, row); ++row) {
    Json cells = Json::Array();
    for (int col = 0; col < level.LC->maxCols; ++col) cells.Push(CellState(*level.GetSquare(col, row)));
    rows.Push(std::move(cells));
  }
  return rows;
}

void WriteLevel(Json& state) {
  const LevelManager* level = LevelManager::THIS();
  // Outside a level the state has none of these keys, rather than empty ones.
  if (!level) return;
  Json goals = Json::Array();
  for (const TargetData& goal : level->LC->targets) {
    goals.Push(Json::Object({{"type", EnumName(goal.type)}, {"left", level->goals.Left(goal)}}));
  }
  state.Set("gameState", EnumName(level->gameStatus()));
  state.Set("limit", level->Limit);
  state.Set("score", level->score.Score());
  state.Set("goals", std::move(goals));
  state.Set("board", BoardState(*level));
}

void ListScreens(std::vector<GalleryEntry>& entries) {
  const auto add = [&entries](std::string name, std::string script) {
    entries.push_back({std::move(name), [script](Harness& game) { game.Run(script); },
                       [](HarnessOptions& options) {
                         options.level = options.level.value_or(2);
                         options.noTutorial = true;
                       }});
  };
  add("level", "enter");
  add("level_pause", "enter\ntap Pause");
  add("level_help", "enter\ntap HelpButton");
  // Takes its configure from entries.back(), which is level_help at this point; an entry put in
  // between would lend its own settings instead.
  entries.push_back({"level_reward",
                     [](Harness& game) {
                       EnterLevel(game);
                       // The score goes up before the win is declared, so it is in place for
                       // whatever follows from the new status.
                       CurrentLevel().PopupScore(CurrentLevel().LC->star2, {}, -1);
                       CurrentLevel().SetGameStatus(GameState::Win);
                       game.Until("Skip");
                     },
                     entries.back().configure});
  // Shows the level with its tutorial on, at level 1 unless the caller chose another.
  entries.push_back({"level_tutorial", EnterLevel, [](HarnessOptions& options) {
                       options.level = options.level.value_or(1);
                       options.noTutorial = false;
                     }});
}

}  // namespace

void AddLevelTopic(Topics& topics) {
  topics.steps["enter"] = [](Harness& game, const std::string&) { EnterLevel(game); };
  topics.steps["settle"] = [](Harness& game, const std::string&) { Settle(game); };
  topics.steps["follow"] = [](Harness& game, const std::string&) {
    // The tutorial may need some frames before it asks for anything, and following it makes sense
    // only from then on.
    game.Until(TutorialAsks, "the tutorial");
    if (!FollowTutorial(game))
      throw Failure("cannot do what the tutorial asks, where the screen shows " + Glance(game));
  };
  topics.steps["play"] = [](Harness& game, const std::string& moves) {
    // `play 5` passes 5 and a bare `play` passes -1. The seed is the game's own, so one seed
    // governs both the game and the bot.
    PlayLevel(game, game.Options().seed, moves.empty() ? -1 : IntegerArgument(moves));
  };
  topics.stateWriters.push_back(WriteLevel);
  topics.gallerySources.push_back(ListScreens);
}

}  // namespace Quindle
