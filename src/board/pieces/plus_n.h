// The tag on a piece that is worth extra moves or seconds. Its node is the piece's child "5moves" or "5sec", and has
// a ClipPlayer with the clip "5movesfly" or "5secfly".
#pragma once

#include <array>
#include <vector>

#include "board/model/level_records.h"
#include "platform/scene/node.h"

namespace Quindle {

class PlusN : public Component {
 public:
  static constexpr std::array<int, PLUS_N_VALUE_COUNT> MOVE_VALUES{2, 3, 5};
  static constexpr std::array<int, PLUS_N_VALUE_COUNT> SECOND_VALUES{5, 10, 15};

  int GetVal() const { return currVal; }

  void OnStart() override;

  std::vector<int> vals;
  std::vector<Ref<Node>> overlays;  // one for each value
  int plusNIndx = -1;               // -1 draws the value by the level's probabilities
  int currVal = 0;
};

}  // namespace Quindle
