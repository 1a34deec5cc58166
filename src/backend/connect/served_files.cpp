/*
 * Describes the content bundle for the connect answer and finds the bytes for a served name. Both
 * read the bundle file anew on each call, and both give nothing when it cannot be read.
 */
#include "backend/connect/served_files.h"

#include <chrono>
#include <filesystem>

#include "platform/data/checksum.h"
#include "platform/data/files.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

constexpr const char* BUNDLE_NAME = "bundle.zip";

}  // namespace

std::optional<BundleDescription> DescribeBundle(const ServerOptions& options) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(options.bundleFile, error);
  const std::optional<std::string> bytes = ReadWholeFile(options.bundleFile);
  if (error || !bytes) return std::nullopt;
  // File times may be finer than a millisecond and count from another epoch, so they are converted
  // to system time and rounded down.
  const auto modified = std::chrono::floor<std::chrono::milliseconds>(std::chrono::file_clock::to_sys(written));
  return BundleDescription{std::string(BACKEND_FILES_ADDRESS) + BUNDLE_NAME,
                           DateTime::FromUnixMilliseconds(modified.time_since_epoch().count()), Crc32(*bytes)};
}

std::optional<std::string> ReadServedFile(const ServerOptions& options, std::string_view name) {
  if (name == BUNDLE_NAME) return ReadWholeFile(options.bundleFile);
  if (name.starts_with("pictures/")) return options.content.Text("Backend/" + std::string(name));
  if (!name.starts_with("avatars/")) return std::nullopt;
  const std::vector<std::string> avatars = options.content.List("Backend/pictures/avatars/");
  if (avatars.empty()) return std::nullopt;
  // The checksum of the whole name picks the picture: 1003 with 10 avatars gives index 3. Adding
  // or removing avatars can change a player's picture.
  return options.content.Text(avatars[Crc32(name) % avatars.size()]);
}

}  // namespace Quindle::Backend
