// The optional tutorials that the player has completed. Owned by UserData; an addition is stored at once.
#pragma once

#include <string>
#include <vector>

#include "core/save/stored.h"
#include "core/vocabulary/unforced_ftue_event.h"

namespace Quindle {

class UnforcedFtueSaveData {
 public:
  UnforcedFtueSaveData();

  // In order of completion.
  const std::vector<eUnforcedFtueEvent>& UnforcedFtueData() const { return unforcedFtueData; }
  void AddUnforcedFtueData(eUnforcedFtueEvent event);

 private:
  Stored<std::string> m_names{"UnforcedFtueData"};
  std::vector<eUnforcedFtueEvent> unforcedFtueData;
};

}  // namespace Quindle
