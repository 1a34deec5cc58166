// Tells when one piece is pressed twice within the board's DoubleTapPeriod, in real time.
#pragma once

#include <functional>

#include "platform/base/ref.h"

namespace Quindle {

class Item;

class DoubleTap {
 public:
  explicit DoubleTap(std::function<void(Item&)> callback) : doubleTappedCallback(std::move(callback)) {}

  void OnMouseDown(Item* item);
  // Call it every frame.
  void Update();
  void Reset();

 private:
  std::function<void(Item&)> doubleTappedCallback;
  bool bStarted = false;
  Ref<Item> lastItem;
  double timeStarted = 0;
};

}  // namespace Quindle
