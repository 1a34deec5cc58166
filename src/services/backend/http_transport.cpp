#include "services/backend/http_transport.h"

#include "platform/base/log.h"
#include "platform/base/main_thread.h"

namespace Quindle {
namespace {

// Longer than the server holds a long poll.
constexpr float PUSH_TIMEOUT_SECONDS = 30;

// "Ask again later": the front's refusals of what it did not handle, for the server's load or the address's.
bool AsksAgainLater(int status) { return status == 503 || status == 429; }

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

void HttpTransport::Post(const char* path, const Json& message, float timeoutSeconds, Reply reply) {
  Http::Send({.url = m_address + path, .body = message.Dump(), .timeoutSeconds = timeoutSeconds},
             [this, reply = std::move(reply)](HttpResponse response) mutable {
               if (AsksAgainLater(response.status)) return reply(BusyAnswer());
               if (response.Failed()) return reply(std::nullopt);
               Read(std::move(response.body), std::move(reply));
             });
}

// An answer may be megabytes: it is read, and its text freed, away from the frames, and comes back as a tree.
void HttpTransport::Read(std::string body, Reply reply) {
  m_reader.Post([body = std::move(body), reply = std::move(reply), main = MainThread::GetHandle()]() mutable {
    std::optional<Json> answer = Json::Parse(body);
    std::string().swap(body);
    main.Post([answer = std::move(answer), reply = std::move(reply)]() mutable {
      if (!answer) Log::Warning("The backend's answer is damaged");
      reply(std::move(answer));
    });
  });
}

}  // namespace Quindle
