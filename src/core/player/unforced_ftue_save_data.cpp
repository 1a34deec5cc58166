/*
 * Keeps the completed tutorials as one comma-separated text of event names and turns it back into
 * a list on construction. An addition rewrites the whole text from the list, so the two stay in
 * step.
 */
#include "core/player/unforced_ftue_save_data.h"

#include "platform/base/log.h"
#include "platform/data/strings.h"

namespace Quindle {

UnforcedFtueSaveData::UnforcedFtueSaveData() {
  for (const std::string& name : SplitNonEmpty(m_names.Get(), ",")) {
    if (const auto event = ParseEnum<eUnforcedFtueEvent>(name)) {
      unforcedFtueData.push_back(*event);
    } else {
      Log::Warning("The saved tutorial event \"{}\" is unknown", name);
    }
  }
}

// Does not look for duplicates; UserData::UnforcedFtueEventComplete does that before it calls.
void UnforcedFtueSaveData::AddUnforcedFtueData(eUnforcedFtueEvent event) {
  unforcedFtueData.push_back(event);
  std::vector<std::string> names;
  for (const eUnforcedFtueEvent completed : unforcedFtueData) names.push_back(EnumName(completed));
  m_names.Set(Join(names, ","));
}

}  // namespace Quindle
