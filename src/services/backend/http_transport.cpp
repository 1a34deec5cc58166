#include "services/backend/http_transport.h"

#include "platform/base/log.h"

namespace Quindle {
namespace {

// Longer than the server holds a long poll.
constexpr float PUSH_TIMEOUT_SECONDS = 30;

}  // namespace

HttpTransport::HttpTransport(std::string address) : m_address(std::move(address)) {
  while (m_address.ends_with('/')) m_address.pop_back();
}

void HttpTransport::Exchange(Json batch, float timeoutSeconds, Reply reply) {
  Post("/requests", batch, timeoutSeconds, std::move(reply));
}

void HttpTransport::CollectPushes(Json query, Reply reply) {
  Post("/pushes", query, PUSH_TIMEOUT_SECONDS, std::move(reply));
}

void HttpTransport::FetchFile(const std::string& name, HttpCallback callback) {
  Http::Get(m_address + "/files/" + name, std::move(callback));
}

void HttpTransport::Post(const char* path, const Json& message, float timeoutSeconds, Reply reply) const {
  Http::Send({.url = m_address + path, .body = message.Dump(), .timeoutSeconds = timeoutSeconds},
             [reply = std::move(reply)](const HttpResponse& response) {
               if (response.Failed()) return reply(std::nullopt);
               std::optional<Json> answer = Json::Parse(response.body);
               if (!answer) Log::Warning("The backend's answer is damaged");
               reply(std::move(answer));
             });
}

}  // namespace Quindle
