// Reaches a quindle-server at an http or https address.
#pragma once

#include "services/backend/backend_transport.h"
#include "services/backend/worker.h"

namespace Quindle {

// Exchange and CollectPushes share Post, which answers a refusal or failure straight from the HTTP
// callback and hands a good body to m_reader for parsing. Bodies still queued there when the
// transport is destroyed get no reply.
class HttpTransport final : public BackendTransport {
 public:
  explicit HttpTransport(std::string address);

  std::string Address() const override { return m_address; }
  void Exchange(Json batch, float timeoutSeconds, Reply reply) override;
  void CollectPushes(Json query, Reply reply) override;
  void FetchFile(const std::string& name, HttpCallback callback) override;

 private:
  void Post(const char* path, const Json& message, float timeoutSeconds, Reply reply);
  void Read(std::string body, Reply reply);

  std::string m_address;
  Worker m_reader;
};

}  // namespace Quindle
