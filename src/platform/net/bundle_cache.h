// Content bundles, zip files of named texts, cached in the data folder by address and version.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle {

using BundleTexts = std::map<std::string, std::string, std::less<>>;

struct BundleResult {
  std::optional<BundleTexts> texts;
  // Why there are no texts.
  std::string error;
};

// None when the zip is damaged or unpacks to an unreasonable size.
std::optional<BundleTexts> UnpackBundle(std::string_view zipBytes);

namespace BundleCache {

// Answers once, in a later frame: from the cache when it can, also offline, else by a download that then replaces what
// was cached for the address. A `checksum` other than 0 must be the CRC-32 of the zip file.
void Request(const std::string& url, std::uint32_t version, std::uint32_t checksum,
             std::function<void(BundleResult)> callback);
void Clear();

}  // namespace BundleCache
}  // namespace Quindle
