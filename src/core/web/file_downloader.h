// Fetches a file into the data folder. Each download is an object of its own that lives until its download has ended,
// so downloads run side by side, each with its own path and callback, and outlast scene loads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quindle {

class FileDownloader : public std::enable_shared_from_this<FileDownloader> {
 public:
  // `localSavePath` is as for `Files`. The callback, if any, runs exactly once, whatever happens: at once without a
  // network, for an address that is not http or https, and for a path outside the data folder. A failure leaves an
  // older file alone.
  static void InitDownload(const std::string& url, const std::string& localSavePath, std::function<void()> callback);

 private:
  FileDownloader() = default;

  void StartDownload(const std::string& url, std::string localSavePath, std::function<void()> callback);
  void GetFile(const std::string& url);
  // None after a network error or an error status. Writes what came, then calls back.
  void OnDownloadComplete(const std::optional<std::string>& bytes);

  std::string fileSavePath;
  std::function<void()> downloadCb;
};

}  // namespace Quindle
