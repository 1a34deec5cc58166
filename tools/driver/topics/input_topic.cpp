// The steps that touch the screen and press keys.
#include "board/cells/square.h"
#include "board/level_view.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/data/numbers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Quindle {
namespace {

// "X,Y" as in a screenshot, from its top left.
Vec2 PixelArgument(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == text.npos) throw Failure("expected a point X,Y");
  return Vec2(NumberArgument(text.substr(0, comma)), Screen::Size().y - NumberArgument(text.substr(comma + 1)));
}

// The middle of the cell "C,R"; none when the text is not of that form, or no board is there.
std::optional<Vec2> CellArgument(std::string_view text) {
  const auto comma = text.find(',');
  const auto column = ParseInt(text.substr(0, comma)), row = ParseInt(text.substr(comma + 1));
  if (comma == text.npos || !column || !row || !LevelView::inst()) return {};
  const auto cell = LevelView::inst()->GetSquare(*column, *row);
  if (!cell) throw Failure("the board has no such cell");
  return Camera::WorldToScreen(cell->GetNode().Position());
}

void Tap(Harness& game, const std::string& what) {
  const auto cell = CellArgument(what);
  cell ? game.TapAt(*cell) : game.Tap(what);
}

void Swipe(Harness& game, const std::string& cells) {
  const auto [first, second] = SplitFirstWord(cells);
  const auto from = CellArgument(first), to = CellArgument(second);
  if (!from || !to) throw Failure("expected two cells C,R of a board");
  game.Swipe(*from, *to);
}

}  // namespace

void AddInputTopic(Topics& topics) {
  auto& steps = topics.steps;
  steps["tap"] = Tap;
  steps["swipe"] = Swipe;
  steps["touch"] = [](Harness& game, const std::string& point) { game.TapAt(PixelArgument(point)); };
  steps["drag"] = [](Harness& game, const std::string& points) {
    const auto [from, to] = SplitFirstWord(points);
    game.Swipe(PixelArgument(from), PixelArgument(to), 15);
  };
  steps["type"] = [](Harness& game, const std::string& text) { game.Type(text); };
  steps["submit"] = [](Harness& game, const std::string&) { game.Type("\n"); };
  steps["back"] = [](Harness& game, const std::string&) { game.Back(); };
}

}  // namespace Quindle
