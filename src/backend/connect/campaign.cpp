#include "backend/connect/campaign.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/net/bundle_cache.h"

namespace Quindle::Backend {
namespace {

constexpr const char* CONFIGURATION = "MISCELLANEOUS_CONFIG";
constexpr const char* BUILT_CONFIGURATIONS = "ExternalSystem/DefaultConfigs/";
constexpr int UNKNOWN_CAMPAIGN = 1'000'000;

int MaxLevelsIn(const std::optional<std::string>& text) {
  const std::optional<Json> record = text ? Json::Parse(*text) : std::nullopt;
  return record ? std::max((*record)["MaxLevels"].AsInt(), 0) : 0;
}

int MaxLevelsOfBundle(const std::string& bundleFile) {
  const std::optional<std::string> bytes = ReadWholeFile(bundleFile);
  const std::optional<BundleTexts> texts = bytes ? UnpackBundle(*bytes) : std::nullopt;
  if (!texts) return 0;
  const auto found = texts->find(CONFIGURATION);
  return found == texts->end() ? 0 : MaxLevelsIn(found->second);
}

// The bundle may be replaced while the server runs; it is read again only when its file has changed.
struct Reading {
  std::string contentFolder;
  std::string bundleFile;
  std::filesystem::file_time_type written;
  int lastLevel = 0;
};

}  // namespace

int LastLevel(const ServerOptions& options) {
  static std::mutex guard;
  static std::optional<Reading> last;

  std::error_code error;
  const auto written = options.bundleFile.empty() ? std::filesystem::file_time_type()
                                                  : std::filesystem::last_write_time(options.bundleFile, error);
  const std::lock_guard lock(guard);
  if (!last || last->contentFolder != options.content.Folder() || last->bundleFile != options.bundleFile ||
      last->written != written) {
    const int built = MaxLevelsIn(options.content.Text(std::string(BUILT_CONFIGURATIONS) + CONFIGURATION));
    const int served = options.bundleFile.empty() || error ? 0 : MaxLevelsOfBundle(options.bundleFile);
    last = Reading{options.content.Folder(), options.bundleFile, written, std::max(built, served)};
  }
  return last->lastLevel > 0 ? last->lastLevel : UNKNOWN_CAMPAIGN;
}

}  // namespace Quindle::Backend
