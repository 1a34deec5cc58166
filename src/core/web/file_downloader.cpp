#include "core/web/file_downloader.h"

#include "core/util/utility.h"
#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/strings.h"
#include "platform/net/http.h"

namespace Quindle {
namespace {

// A ".." could also climb out of the caller's own sub-folder, and onto the save file.
bool IsAllowed(const std::string& url, const std::string& path) {
  const bool allowed = Http::IsWebAddress(url) && Files::Resolve(path) && !Contains("/" + path + "/", "/../");
  if (!allowed) Log::Warning("Refused to download {} to {}", url, path);
  return allowed;
}

}  // namespace

void FileDownloader::InitDownload(const std::string& url, const std::string& localSavePath,
                                  std::function<void()> callback) {
  if (!Utility::CheckInternet() || !IsAllowed(url, localSavePath)) {
    if (callback) callback();
    return;
  }
  // The answer to the request holds the download, and lets it go once it has called back.
  std::shared_ptr<FileDownloader>(new FileDownloader)->StartDownload(url, localSavePath, std::move(callback));
}

void FileDownloader::StartDownload(const std::string& url, std::string localSavePath, std::function<void()> callback) {
  fileSavePath = std::move(localSavePath);
  downloadCb = std::move(callback);
  GetFile(url);
}

void FileDownloader::GetFile(const std::string& url) {
  Http::Get(url, [self = shared_from_this()](const HttpResponse& response) {
    if (response.Failed()) Log::Warning("The download of {} failed: {}", self->fileSavePath, response.error);
    self->OnDownloadComplete(response.Failed() ? std::nullopt : std::optional(response.body));
  });
}

void FileDownloader::OnDownloadComplete(const std::optional<std::string>& bytes) {
  if (bytes && !bytes->empty() && !fileSavePath.empty() && !Files::Write(fileSavePath, *bytes)) {
    Log::Warning("The downloaded {} could not be written", fileSavePath);
  }
  if (downloadCb) downloadCb();
}

}  // namespace Quindle
