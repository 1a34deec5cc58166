#include "core/web/file_downloader.h"

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"
#include "platform/net/http.h"

namespace Quindle {
namespace {

// A ".." could also climb out of the caller's own sub-folder, and onto the save file.
bool IsAllowed(const std::string& url, const std::string& path) {
  const bool allowed = Http::IsWebAddress(url) && Files::Resolve(path) && !Contains("/" + path + "/", "/../");
  if (!allowed) Log::Warning("Refused to download {} to {}", url, path);
  return allowed;
}

void OnDownloadComplete(const std::string& path, const HttpResponse& response) {
  if (response.Failed()) {
    Log::Warning("The download of {} failed: {}", path, response.error);
  } else if (!response.body.empty() && !Files::Write(path, response.body)) {
    Log::Warning("The downloaded {} could not be written", path);
  }
}

}  // namespace

void FileDownloader::InitDownload(const std::string& url, const std::string& localSavePath,
                                  std::function<void()> callback) {
  if (!callback) callback = [] {};
  if (!Device::Instance().IsReachable() || !IsAllowed(url, localSavePath)) return callback();
  Http::Get(url, [localSavePath, callback](const HttpResponse& response) {
    OnDownloadComplete(localSavePath, response);
    callback();
  });
}

}  // namespace Quindle
