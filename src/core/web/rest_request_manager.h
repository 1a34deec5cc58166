// Posts JSON to an address without reading the answer.
#pragma once

#include <functional>
#include <string>

namespace Quindle::RestRequestManager {

// The payload goes as ASCII: any other character becomes "?".
void HttpPostReuest(const std::string& url, const std::string& jsonPayload, std::function<void(bool failed)> callback);

}  // namespace Quindle::RestRequestManager
