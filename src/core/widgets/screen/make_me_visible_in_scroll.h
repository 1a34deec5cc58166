// Glides the vertical list that holds its node until the node is in view.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class ScrollView;

class MakeMeVisibleInScroll : public Component {
 public:
  void SnapMe();
  // To an anchored position of the list's content.
  Routine ScrollToNewPos(Vec2 newPos);

  // By default the nearest one above the node.
  Ref<ScrollView> scrollRect;
  // To the top of the view, rather than its middle.
  bool onTop = false;

 private:
  ScrollView& List();
};

}  // namespace Quindle
