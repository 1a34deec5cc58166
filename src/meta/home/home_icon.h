// The round icons of the live features, in the columns down both sides of the home page.
#pragma once

#include "platform/kit/kit.h"

namespace Quindle {

struct HomeIcon {
  // Inactive until its feature shows it; the column closes the gap.
  Ref<Node> node;
  Ref<Button> button;
  Ref<Image> picture;
  Ref<Text> label;
};

HomeIcon AddHomeIcon(Node& column, std::string_view name, std::string_view sprite, const Kit::Label& label = {},
                     Kit::Tone tone = Kit::Blue);

}  // namespace Quindle
