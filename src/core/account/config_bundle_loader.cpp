/*
 * Turns a modification time into a bundle version, asks the cache for that bundle and initialises
 * the configuration when the result is in. `LoadCacheBundle` repeats the last successful load from
 * `Prefs`, and `LoadConfigBundleData` serves both that and a load the backend asks for. The
 * checksum is no argument but a member, so it must be set before the load it belongs to.
 */
#include "core/account/config_bundle_loader.h"

#include "core/config/config_manager.h"
#include "platform/data/build_settings.h"
#include "platform/data/numbers.h"
#include "platform/data/prefs.h"
#include "platform/net/bundle_cache.h"
#include "platform/time/date_time.h"

namespace Quindle {
namespace {

// With the version in the key, an updated game does not take its predecessor's bundle.
std::string AddressKey() { return "ConfigURL" + BuildSettings::Instance().version; }

// A number that is absent or does not parse counts as 0, which as a checksum means no check.
std::uint32_t StoredNumber(std::string_view key) { return ParseUInt32(Prefs::GetString(key)).value_or(0); }

}  // namespace

std::optional<std::uint32_t> BundleVersionOf(std::int64_t lastModified) {
  const std::int64_t start = DateTime(2019, 1, 1).ToUnixMilliseconds();
  if (lastModified < start) return std::nullopt;
  std::int64_t seconds = (lastModified - start) / 1000;
  const std::int64_t rest = (lastModified - start) % 1000;
  // 2500 ms after the start gives 2 and 3500 ms gives 4, as halves go to the even second; 2501 ms
  // gives 3.
  if (rest > 500 || (rest == 500 && seconds % 2 == 1)) ++seconds;
  if (!std::in_range<std::uint32_t>(seconds)) return std::nullopt;
  return static_cast<std::uint32_t>(seconds);
}

std::shared_ptr<ContentBundle> ConfigBundleLoader::Held() const {
  return IsLive(m_configBundle) ? m_configBundle : nullptr;
}

void ConfigBundleLoader::InitConfiguration() const { ConfigManager::Instance().InitConfigManager(Held()); }

void ConfigBundleLoader::LoadCacheBundle() {
  const std::string url = Prefs::GetString(AddressKey());
  // With no address stored there is nothing to load, but the configuration still has to be
  // initialised.
  if (url.empty()) return InitConfiguration();
  m_checksum = StoredNumber("Checksum");
  LoadConfigBundleData(url, StoredNumber("ConfigVersion"), {});
}

void ConfigBundleLoader::LoadConfigBundleData(std::string url, std::uint32_t version, std::function<void()> callback) {
  m_configURL = std::move(url);
  m_configVersion = version;
  Log::Info("Loading the content bundle {}, version {}, checksum {}", m_configURL, m_configVersion, m_checksum);
  // The address, version and checksum are copied into the callback, because another request may
  // change the members before this result arrives. What is stored then still describes the bundle
  // that came.
  BundleCache::Request(m_configURL, m_configVersion, m_checksum,
                       BoundTo(*this, [=, this, url = m_configURL, checksum = m_checksum](BundleResult result) {
                         if (result.texts) {
                           if (!Held()) m_configBundle = std::make_shared<ContentBundle>(std::move(*result.texts));
                           // All three are stored even when an earlier bundle stays held, since
                           // `LoadCacheBundle` needs them together to ask for this one again.
                           Prefs::SetString(AddressKey(), url);
                           Prefs::SetString("ConfigVersion", std::to_string(version));
                           Prefs::SetString("Checksum", std::to_string(checksum));
                           // The cache holds this version alone by now.
                           Prefs::Save();
                         } else {
                           Log::Warning("The content bundle was not loaded: {}", result.error);
                         }
                         InitConfiguration();
                         if (callback) callback();
                       }));
}

}  // namespace Quindle
