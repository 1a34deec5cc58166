/*
 * Works out the last playable level as the larger of two counts, one read from the built content
 * at construction and one from the bundle file. LastLevel answers from atomics while its last look
 * is fresh, and otherwise calls LookAtBundle, which reads the file again under a lock if its write
 * time has changed.
 */
#include "backend/connect/campaign.h"

#include <algorithm>
#include <optional>

#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/net/bundle_cache.h"

namespace Quindle::Backend {
namespace {

constexpr const char* CONFIGURATION = "MISCELLANEOUS_CONFIG";
constexpr const char* BUILT_CONFIGURATIONS = "ExternalSystem/DefaultConfigs/";
constexpr int UNKNOWN_CAMPAIGN = 1'000'000;
constexpr auto LOOK_AGAIN_AFTER = std::chrono::seconds(1);
using Clock = std::chrono::steady_clock;

// Missing text, text that does not parse and negative counts all give 0, which means no count.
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

}  // namespace

Campaign::Campaign(const ServerOptions& options)
    : m_bundleFile(options.bundleFile),
      m_built(MaxLevelsIn(options.content.Text(std::string(BUILT_CONFIGURATIONS) + CONFIGURATION))) {}

int Campaign::LastLevel() const {
  const auto now = Clock::now().time_since_epoch();
  // Zero means that nothing has been looked up yet. The acquire here pairs with the release below,
  // so a thread that sees a new m_last also sees the time stored before it.
  if (const int last = m_last.load(std::memory_order_acquire);
      last > 0 && now - Clock::duration(m_lookedAt.load(std::memory_order_relaxed)) < LOOK_AGAIN_AFTER) {
    return last;
  }
  const int last = LookAtBundle();
  m_lookedAt.store(now.count(), std::memory_order_relaxed);
  m_last.store(last, std::memory_order_release);
  return last;
}

int Campaign::LookAtBundle() const {
  int served = 0;
  if (!m_bundleFile.empty()) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(m_bundleFile, error);
    const std::lock_guard lock(m_mutex);
    if (error) {
      // Forgetting the reading makes a bundle that comes back be read again, even with its old
      // write time.
      m_bundleRead = false;
    } else if (!m_bundleRead || m_written != written) {
      m_served = MaxLevelsOfBundle(m_bundleFile);
      m_written = written;
      m_bundleRead = true;
    }
    served = m_bundleRead ? m_served : 0;
  }
  // With 300 levels built in and 320 in the bundle, the answer is 320; if the bundle goes away, it
  // falls back to 300.
  const int last = std::max(m_built, served);
  return last > 0 ? last : UNKNOWN_CAMPAIGN;
}

}  // namespace Quindle::Backend
