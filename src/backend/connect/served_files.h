// The files that the backend serves. A name is only ever looked up, never joined to a path:
//
//   bundle.zip            the content bundle
//   pictures/<name>       content/backend/pictures/<name>.svg, as a PNG
//   avatars/<user id>     one of the pictures under avatars/, always the same for one id
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/server_options.h"
#include "platform/time/date_time.h"

namespace Quindle::Backend {

struct BundleDescription {
  std::string url;
  DateTime lastModified;
  std::uint32_t checksum;
};

// Of the bundle file as it is now, so that it can be replaced while the server runs.
std::optional<BundleDescription> DescribeBundle(const ServerOptions& options);
std::optional<std::string> ReadServedFile(const ServerOptions& options, std::string_view name);

}  // namespace Quindle::Backend
