// Fetches a file into the data folder. Downloads run side by side and outlast scene loads.
#pragma once

#include <functional>
#include <string>

namespace Quindle::FileDownloader {

// `localSavePath` is as for `Files`. The callback, if any, runs exactly once, whatever happens: at once without a
// network, for an address that is not http or https, and for a path outside the data folder. A failure leaves an older
// file alone.
void InitDownload(const std::string& url, const std::string& localSavePath, std::function<void()> callback);

}  // namespace Quindle::FileDownloader
