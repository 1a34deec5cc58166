// The level's hidden objects: pictures under a rectangle of cells, revealed when those have no layer left.
#pragma once

#include <string_view>
#include <vector>

#include "board/cells/footprint.h"
#include "core/vocabulary/target_type.h"

namespace Quindle {

struct HiddenObjectPrefab {
  int colSpan;
  int rowSpan;
  const char* sprite;
};

// Indexed by the template numbers of level texts.
const std::vector<HiddenObjectPrefab>& HiddenObjectPrefabs();

class HiddenObjectManager {
 public:
  void LoadHiddenObjects(std::string_view strHiddenObjects);
  // Places them on the built board.
  void CreateHiddenObjects();
  // True when this call revealed one.
  bool CheckIfHiddenObjectsRevealed();
  bool HasHiddenObjectBelow(const Square& sq) const;
  float GetPartialCompletion(TargetType type) const;

 private:
  struct HiddenObject {
    int GetCoveredBlockCount() const;
    void Reveal();

    const HiddenObjectPrefab* prefab;
    Footprint footprint;
    Ref<Node> picture{};
  };

  // Those that are still hidden.
  std::vector<HiddenObject> hiddenObjects;
};

}  // namespace Quindle
