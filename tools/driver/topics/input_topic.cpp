// The steps that touch the screen and press keys.
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/render/screen.h"

namespace Quindle {
namespace {

// "X,Y" as in a screenshot, from its top left.
Vec2 PixelArgument(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == text.npos) throw Failure("expected a point X,Y");
  return Vec2(NumberArgument(text.substr(0, comma)), Screen::Size().y - NumberArgument(text.substr(comma + 1)));
}

}  // namespace

void AddInputTopic(Topics& topics) {
  auto& steps = topics.steps;
  steps["tap"] = [](Harness& game, const std::string& what) { game.Tap(what); };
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
