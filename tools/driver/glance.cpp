/*
 * Builds a one-line description of the present screen by reading the game's state and searching
 * what is in sight, without stepping the game. The line starts with the scene, adds only what is
 * there, and ends with the controls in reach, or says that there are none.
 */
#include "driver/glance.h"

#include <fmt/format.h>

#include "core/transition/loading_screen.h"
#include "driver/level/tutorial_follower.h"
#include "driver/sight.h"
#include "meta/map/map_screen.h"

namespace Quindle {
namespace {

// Enough to recognise a screen by.
constexpr std::size_t MOST_CONTROLS = 16;

// The last two names of a path: "Window/Close", "BottomBar/Pause".
std::string ShortPath(const std::string& path) {
  const auto last = path.rfind('/');
  // For "Window/Content/Play" the slashes found are at 14 and then 6, which leaves "Content/Play";
  // "PlayButton" comes back whole. With a slash only at 0, last - 1 would wrap round and search
  // the whole path again, hence the check.
  const auto before = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
  return before == std::string::npos ? path : path.substr(before + 1);
}

}  // namespace

std::string Glance(const Harness& game) {
  const Json state = game.State();
  std::vector<std::string> parts{"scene " + state["scene"].AsString()};
  if (state["popups"].Size() > 0) parts.push_back("popups " + state["popups"].Dump());
  if (LoadingScreen::Instance() && LoadingScreen::Instance()->IsSwitching()) parts.emplace_back("the loading cover");
  if (MapScreen::IsOpen()) parts.emplace_back("the map");
  if (LevelTutorialShows()) parts.emplace_back("the level's tutorial speaking");
  for (const auto& [what, words] : {std::pair{"Tutorial/Narration", "the tutorial's narration"},
                                    {"Tutorial/UserNamePanel", "the tutorial asking for a name"},
                                    {"TutorialPointer", "the tutorial's pointer"},
                                    {"Tutorial/DarkLayer", "the tutorial's dark layer"}}) {
    if (!Sight::Find(what).empty()) parts.emplace_back(words);
  }
  std::vector<std::string> controls;
  for (const Sight::Control& control : Sight::ControlsInReach()) controls.push_back(ShortPath(control.path));
  // Of 20 controls the first 16 stay and "..." follows them; exactly 16 get no dots.
  if (controls.size() > MOST_CONTROLS) controls.resize(MOST_CONTROLS), controls.emplace_back("...");
  parts.push_back(controls.empty() ? "no control in reach" : fmt::format("in reach {}", fmt::join(controls, ", ")));
  return fmt::format("{}", fmt::join(parts, "; "));
}

}  // namespace Quindle
