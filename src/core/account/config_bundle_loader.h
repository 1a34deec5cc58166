// Fetches the content bundle and initialises the configuration with it. The first bundle loaded in a launch stays the
// held one; a newer one is cached and remembered for the next launch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/ref.h"

namespace Quindle {

class ContentBundle;

// The seconds from 2019 to a time in Unix milliseconds, a half going to the even one; none outside 32 bits.
std::optional<std::uint32_t> BundleVersionOf(std::int64_t lastModified);

class ConfigBundleLoader : public Object {
 public:
  // Null when there is none.
  std::shared_ptr<ContentBundle> Held() const;

  // For the next load; 0 asks for no check.
  void SetChecksum(std::uint32_t checksum) { m_checksum = checksum; }
  // Loads the bundle at `url` in `version`. Whether it arrives or not, the configuration is initialised and then
  // `callback`, if any, runs.
  void LoadConfigBundleData(std::string url, std::uint32_t version, std::function<void()> callback);
  void LoadCacheBundle();
  void InitConfiguration() const;

 private:
  // The last bundle asked for.
  std::string m_configURL;
  std::uint32_t m_configVersion = 0;
  std::uint32_t m_checksum = 0;
  std::shared_ptr<ContentBundle> m_configBundle;
};

}  // namespace Quindle
