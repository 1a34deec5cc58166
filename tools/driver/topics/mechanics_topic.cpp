// Gallery boards that show every kind of cell, piece, large obstacle and generator at each of its layers or stages.
#include <fmt/format.h>

#include <span>

#include "driver/level/level_play.h"
#include "driver/topics.h"
#include "platform/data/resources.h"

namespace Quindle {
namespace {

// Builds level texts in memory and lists them as gallery entries that open on level 2. Entries
// turns ranges of stages into board coordinates, OpenBoardWith wraps that line in a complete
// level, and ListBoards stores each text in a hook that overrides Levels/2 before the services
// start. The first entry names a level file instead.
constexpr int SIDE = 10;

struct Stages {
  int kind;
  int first;
  int last;
};

// Each entry gets a square of four cells, from the bottom up.
std::string Entries(std::span<const Stages> kinds) {
  std::string entries;
  int place = 0;
  for (const auto& [kind, first, last] : kinds) {
    // Stages run from last to first, and place carries on across kinds, five to a row. Place 0 is
    // at 0,8 and place 7 at 4,6; 25 places fill the board.
    for (int stage = last; stage >= first; --stage, ++place)
      entries +=
          fmt::format("[{0},{1},{2},{2},{3}] ", place % (SIDE / 2) * 2, SIDE - 2 - place / (SIDE / 2) * 2, kind, stage);
  }
  // Drops the trailing space, so at least one stage must have been written.
  entries.pop_back();
  return entries;
}

std::string OpenBoardWith(const std::string& line) {
  std::string text =
      fmt::format("SIZE {0}/{0}\nLIMIT 0/30\nSTARS 1/2/3\nCOLOR LIMIT 5\nTARGETS ITEM1:30\n{1}\n", SIDE, line);
  for (const char* cell : {"10", "9,0"}) {
    for (int index = 1; index <= SIDE * SIDE; ++index) text += fmt::format("{}{}", cell, index % SIDE ? ' ' : '\n');
  }
  return text;
}

void ListBoards(std::vector<GalleryEntry>& entries) {
  const auto add = [&entries](std::string name, std::function<void(HarnessOptions&)> chooseBoard) {
    entries.push_back({std::move(name), EnterLevel, [chooseBoard](HarnessOptions& options) {
                         options.level = 2;
                         options.noTutorial = true;
                         chooseBoard(options);
                       }});
  };
  const auto addLine = [&add](std::string name, const char* key, const std::vector<Stages>& kinds) {
    // The text is captured by copy because the hook runs long after this function has returned.
    add(std::move(name), [text = OpenBoardWith(key + Entries(kinds))](HarnessOptions& options) {
      options.beforeServices = [text] { Resources::Override("Levels/2", text); };
    });
  };
  add("board_cells_and_pieces", [](HarnessOptions& options) { options.levelFile = EVERY_KIND_LEVEL; });
  addLine("board_large_1", "Large Obstacles hidden=0|", {{0, 0, 5}, {1, 1, 3}, {2, 0, 3}, {3, 0, 3}});
  addLine("board_large_2", "Large Obstacles hidden=1|", {{4, 1, 4}, {5, 0, 3}, {6, 1, 2}, {7, 0, 3}, {8, 1, 3}});
  addLine("board_generators", "Item Generators |", {{0, 0, 0}, {1, 0, 2}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}});
}

}  // namespace

void AddMechanicsTopic(Topics& topics) { topics.gallerySources.push_back(ListBoards); }

}  // namespace Quindle
