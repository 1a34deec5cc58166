// The backend's announcement of the newest version of the game. A version code is the version without its dots.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

struct LangStringList {
  std::string Language{};
  std::string Notes{};
};
QUINDLE_RECORD(LangStringList, Language, Notes)

struct AppUpdateData {
  int ForceAppVersionCode = 0;
  std::string AppVersion{};
  int AppVersionCode = 0;
  std::vector<LangStringList> ReleaseNotes{};
};
QUINDLE_RECORD(AppUpdateData, ForceAppVersionCode, AppVersion, AppVersionCode, ReleaseNotes)

}  // namespace Quindle
