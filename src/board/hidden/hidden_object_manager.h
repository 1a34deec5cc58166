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
  class HiddenObject {
   public:
    // Revealed objects stay so; none is ever Collected.
    enum class eState { Hidden, Revealed, Collected };

    HiddenObject(const HiddenObjectPrefab& prefab, Footprint footprint);

    void CreateInstance();
    // Finds the cells that it lies under.
    void UpdateSquaresList() { footprint.UpdateSquaresList(); }
    bool SpansSquare(const Square& sq) const { return state == eState::Hidden && footprint.Covers(sq); }
    // The layers left over it.
    int GetCoveredBlockCount() const;
    bool IsRevealed() const { return state == eState::Revealed; }
    // Once no layer is left over it: it goes to a goal that wants it, or off the board, and scores. True then.
    bool CheckIfRevealed();

   private:
    const HiddenObjectPrefab* prefab;
    Footprint footprint;
    Ref<Node> picture;
    eState state = eState::Hidden;
  };

  std::vector<HiddenObject> hiddenObjects;
};

}  // namespace Quindle
