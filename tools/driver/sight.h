// What a player would see. `what` is a node's name ("(Clone)" may be left off), the end of its path, or the whole of a
// text. Nodes are good until the next frame; pixels count from the screen's bottom left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace Quindle::Sight {

// The nodes that are active, not faded out and on screen, in tree order.
std::vector<Node*> Find(std::string_view what);
std::vector<Node*> All();

struct Control {
  const Node* node;
  std::string path;
  Vec2 pixels;
};
// The controls that a tap at their middle reaches.
std::vector<Control> ControlsInReach();

// Where a tap gets to `what`; none when there is no such place.
std::optional<Vec2> TapPoint(std::string_view what);
std::string WhyNotTappable(std::string_view what);

// One node a line, indented, with its text or sprite and its rectangle as in a screenshot: left,top widthxheight.
std::string Tree();

}  // namespace Quindle::Sight
