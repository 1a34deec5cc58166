// The level's hidden objects: pictures under a rectangle of cells, revealed when those have no layer left.
#pragma once

#include <string_view>

#include "core/vocabulary/target_type.h"

namespace Quindle {

class Square;

class HiddenObjectManager {
 public:
  void LoadHiddenObjects(std::string_view strHiddenObjects);
  // Places them on the built board.
  void CreateHiddenObjects();

  // True when this call revealed one.
  bool CheckIfHiddenObjectsRevealed();
  bool HasHiddenObjectBelow(const Square& sq) const;
  float GetPartialCompletion(TargetType type) const;
};

}  // namespace Quindle
