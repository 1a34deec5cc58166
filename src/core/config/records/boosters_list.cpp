/*
 * Scans the catalogue in its listed order, so an earlier duplicate hides a later one.
 */
#include "core/config/records/boosters_list.h"

#include <algorithm>

namespace Quindle {

const BoosterData* BoostersList::Find(BoostType type) const {
  const auto row = std::ranges::find(BoosterList, type, &BoosterData::BoostType);
  return row == BoosterList.end() ? nullptr : &*row;
}

}  // namespace Quindle
