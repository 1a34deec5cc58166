// Pages that show every piece of the kit at work, for judging its looks and trying it by hand.
#pragma once

#include "platform/scene/node.h"

namespace Quindle::Kit {

constexpr int GALLERY_PAGES = 4;

// Makes `root` a canvas with the pages side by side, and shows the given one.
void BuildGallery(Node& root, int page = 0);

}  // namespace Quindle::Kit
