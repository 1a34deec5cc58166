/*
 * Fetches zipped bundles and unpacks them wholly in memory. Request tries the cached file first
 * and falls back to a download; both go through Open, which tests the checksum and unpacks. A
 * download is written to the cache only after it has opened, so a bad one leaves the earlier file
 * in place.
 */
#include "platform/net/bundle_cache.h"

#include <fmt/core.h>
#include <zip.h>

#include <memory>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/data/checksum.h"
#include "platform/data/files.h"
#include "platform/net/http.h"

namespace Quindle {
namespace {

constexpr std::string_view CACHE_FOLDER = "bundles";
constexpr std::uint64_t MAX_UNPACKED_BYTES = 64 << 20;

// A checksum of 0 skips the comparison; the zip must still unpack.
BundleResult Open(std::string_view zipBytes, std::uint32_t checksum) {
  if (checksum != 0 && Crc32(zipBytes) != checksum) return {std::nullopt, "The bundle's checksum is wrong"};
  std::optional<BundleTexts> texts = UnpackBundle(zipBytes);
  const char* error = texts ? "" : "The bundle is damaged";
  return {std::move(texts), error};
}

}  // namespace

std::optional<BundleTexts> UnpackBundle(std::string_view zipBytes) {
  if (zipBytes.empty()) return std::nullopt;
  // The 0 leaves the bytes with the caller: libzip reads them in place, so they must outlive the
  // archive.
  zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, nullptr);
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                               zip_discard);
  if (!archive) {
    // Opening takes over the source only on success; after a failure it must be freed here.
    zip_source_free(source);
    return std::nullopt;
  }

  BundleTexts texts;
  std::uint64_t room = MAX_UNPACKED_BYTES;
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    // The limit is for all entries together and is tested before memory is set aside. After an
    // entry of 40 MiB, 24 are left, so one of 30 is refused. Testing before subtracting also keeps
    // the unsigned room from wrapping.
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
    room -= entry.size;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    std::string text(entry.size, '\0');
    // An entry's own checksum is tested only by a read that meets its end.
    char beyond = 0;
    // The first read must fill the declared size, and the second must find the end. One bad entry
    // rejects the whole bundle.
    if (!file || zip_fread(file.get(), text.data(), text.size()) != std::ssize(text) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      return std::nullopt;
    }
    texts[entry.name] = std::move(text);
  }
  return texts;
}

void BundleCache::Request(const std::string& url, std::uint32_t version, std::uint32_t checksum,
                          std::function<void(BundleResult)> callback) {
  // Each address has a folder and each version a file in it, so removing the folder drops every
  // cached version of that address.
  const std::string folder = fmt::format("{}/{:08x}", CACHE_FOLDER, Crc32(url));
  const std::string file = fmt::format("{}/{}.zip", folder, version);
  if (const std::optional<std::string> cached = Files::Read(file)) {
    // A cached file that no longer opens or matches is passed over, and the download below
    // replaces it.
    if (BundleResult result = Open(*cached, checksum); result.texts) {
      return MainThread::Post([callback, result = std::move(result)]() mutable { callback(std::move(result)); });
    }
  }
  Http::Get(url, [=](const HttpResponse& response) {
    if (response.Failed()) return callback({std::nullopt, response.error});
    BundleResult result = Open(response.body, checksum);
    if (result.texts) {
      // Older versions go before the new one is written. If the write fails the caller still gets
      // the texts, and a later request downloads them again.
      Files::Remove(folder);
      if (!Files::Write(file, response.body)) Log::Warning("The content bundle could not be cached");
    }
    callback(std::move(result));
  });
}

void BundleCache::Clear() { Files::Remove(CACHE_FOLDER); }

}  // namespace Quindle
