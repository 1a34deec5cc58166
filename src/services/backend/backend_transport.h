// What carries the backend client's messages. Replies come on the main thread and never inside the call.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/data/json.h"
#include "platform/net/http.h"

namespace Quindle {

class BackendTransport {
 public:
  // None when the backend could not be reached, or its answer not be read. Its own, to keep or take apart. A backend
  // that asks to be asked again later, having handled nothing, answers `BusyAnswer()`.
  using Reply = std::function<void(std::optional<Json>)>;

  static Json BusyAnswer() { return Json::Object({{"error", Json::Object({{"server", "BUSY"}})}}); }

  virtual ~BackendTransport() = default;

  // Tells backends apart, so that one never sees another's token.
  virtual std::string Address() const = 0;
  // One at a time.
  virtual void Exchange(Json batch, float timeoutSeconds, Reply reply) = 0;
  // The reply may take as long as there is nothing to push. A later query may drop an earlier one.
  virtual void CollectPushes(Json query, Reply reply) = 0;
  virtual void FetchFile(const std::string& name, HttpCallback callback) = 0;
  virtual void Update() {}
};

}  // namespace Quindle
