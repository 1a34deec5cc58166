// On the simple pooled break sprite: passes the end of its clip on to the piece that it shows.
#pragma once

#include "board/pieces/item.h"

namespace Quindle {

class ItemAnimEvents : public Component {
 public:
  void SetAnimationDestroyingFinished() {
    if (item) item->SetAnimationDestroyingFinished();
  }

  Ref<Item> item;
};

}  // namespace Quindle
