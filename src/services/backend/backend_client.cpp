#include "services/backend/backend_client.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/device/device.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle {
namespace {

constexpr float CONNECT_TIMEOUT_SECONDS = 5;
constexpr float RETRY_SECONDS = 2;
// Leaves room for the batch's own fields.
constexpr std::size_t MAX_MESSAGES_BYTES = BACKEND_MAX_BATCH_BYTES - 4096;

void FailLater(BackendCallback callback, const char* reason) {
  if (!callback) return;
  MainThread::Post([callback = std::move(callback), reason] { callback({Json::Object({{"client", reason}})}); });
}

}  // namespace

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport)
    : m_transport(std::move(transport)), m_outbox(m_transport->Address()) {
  Http::Route(BACKEND_FILES_ADDRESS, [this](const std::string& name, HttpCallback callback) {
    m_transport->FetchFile(name, std::move(callback));
  });
}

void BackendClient::Send(BackendRequest request, BackendCallback callback) {
  PendingRequest pending{.name = std::move(request.name),
                         .attributes = std::move(request.attributes),
                         .account = m_outbox.Account(),
                         .durableId = {},
                         .callback = std::move(callback),
                         .secondsLeft = request.timeoutSeconds};
  if (request.durable && !HasAccount()) return FailLater(std::move(pending.callback), "NOT_AUTHENTICATED");
  if (pending.Message().Dump().size() > MAX_MESSAGES_BYTES) return FailLater(std::move(pending.callback), "TOO_LARGE");
  m_outbox.Add(std::move(pending), request.durable);
}

std::vector<Json> BackendClient::WithdrawDurable(const std::string& name) {
  std::vector<Json> attributes;
  for (PendingRequest& request : m_outbox.Take([&](const PendingRequest& pending) {
         return pending.IsDurable() && !pending.inFlight && pending.name == name &&
                pending.account.userId == m_outbox.Account().userId;
       })) {
    attributes.push_back(std::move(request.attributes));
    FailLater(std::move(request.callback), "WITHDRAWN");
  }
  return attributes;
}

void BackendClient::Reset() {
  m_outbox.SetAccount({});
  m_authenticated = false;
}

bool BackendClient::IsBusy() const {
  if (!m_available) return !m_lastAttemptFailed;
  return m_exchanging || !m_outbox.Requests().empty();
}

void BackendClient::Update(float realSeconds) {
  m_secondsUntilConnect -= realSeconds;
  m_secondsUntilListen -= realSeconds;
  if (!Device::Instance().IsReachable()) {
    OnUnreachable();
    m_secondsUntilConnect = 0;
  } else if (!m_exchanging && m_available) {
    SendBatch();
  } else if (!m_exchanging && m_secondsUntilConnect <= 0) {
    Connect();
  }
  m_transport->Update();
  ExpireRequests(realSeconds);
  ListenForPushes();
}

void BackendClient::Exchange(Json messages, float timeoutSeconds,
                             std::function<void(const std::vector<Json>*)> onAnswers) {
  Device& device = Device::Instance();
  const std::size_t count = messages.Size();
  m_exchanging = true;
  m_transport->Exchange(
      Json::Object(
          {{"device", Json::Object({{"id", device.Id()}, {"secret", device.Secret()}, {"country", device.Country()}})},
           {"requests", std::move(messages)}}),
      timeoutSeconds, [this, count, onAnswers](const std::optional<Json>& reply) {
        m_exchanging = false;
        const bool complete = reply && (*reply)["answers"].Items().size() == count;
        if (!complete) OnUnreachable();
        onAnswers(complete ? &(*reply)["answers"].Items() : nullptr);
      });
}

void BackendClient::Connect() {
  const std::string token = m_outbox.Account().token;
  Exchange(Json::Array({Json::Object({{"name", BackendRequests::CONNECT}, {"token", token}})}), CONNECT_TIMEOUT_SECONDS,
           [this, token](const std::vector<Json>* answers) {
             if (!answers || token != m_outbox.Account().token) return;
             const Json& session = answers->front()["scriptData"];
             session.IsObject() ? OnConnected(session) : OnUnreachable();
           });
}

void BackendClient::OnConnected(const Json& session) {
  m_stage = session["stage"].AsString();
  m_lastAttemptFailed = false;
  m_available = true;
  if (session.Has("userId")) {
    Authenticate(session, m_outbox.Account().token);
  } else if (HasAccount()) {
    Log::Warning("The backend no longer knows the stored account");
    Reset();
  }
  AvailabilityChanged.Raise(true);
}

void BackendClient::OnUnreachable() {
  if (!m_lastAttemptFailed && Device::Instance().IsReachable()) Log::Warning("The backend cannot be reached");
  m_lastAttemptFailed = true;
  m_secondsUntilConnect = RETRY_SECONDS;
  if (std::exchange(m_available, false)) AvailabilityChanged.Raise(false);
}

void BackendClient::SendBatch() {
  if (m_outbox.Requests().empty()) return;
  Json messages = Json::Array();
  std::size_t bytes = 0;
  float timeoutSeconds = CONNECT_TIMEOUT_SECONDS;
  for (PendingRequest& request : m_outbox.Requests()) {
    Json message = request.Message();
    bytes += message.Dump().size();
    if (messages.Size() == BACKEND_MAX_BATCH_REQUESTS || (bytes > MAX_MESSAGES_BYTES && messages.Size() > 0)) break;
    messages.Push(std::move(message));
    request.inFlight = true;
    timeoutSeconds = std::max(timeoutSeconds, request.secondsLeft);
  }
  Exchange(std::move(messages), timeoutSeconds, [this](const std::vector<Json>* answers) {
    if (!answers) {
      for (PendingRequest& request : m_outbox.Requests()) request.inFlight = false;
      return;
    }
    const std::vector<PendingRequest> sent = m_outbox.Take(&PendingRequest::inFlight);
    for (std::size_t index = 0; index < sent.size(); ++index) {
      Guarded(sent[index].name, [&] { Deliver(sent[index], (*answers)[index]); });
    }
  });
}

void BackendClient::Deliver(const PendingRequest& request, const Json& answer) {
  if (request.abandoned) return;
  BackendResponse response{answer["error"], answer["scriptData"]};
  const BackendAccount account = m_outbox.Account();
  if (!answer.Has("error") && !answer.Has("scriptData")) {
    response = {Json::Object({{"client", "DAMAGED_ANSWER"}})};
  } else if (const std::string token = response.scriptData["authToken"].AsString(); !token.empty()) {
    response.scriptData.Erase("authToken");
    Authenticate(response.scriptData, token);
  } else if (!request.IsDurable() && !request.account.userId.empty() && request.account.userId != account.userId) {
    // The previous player's data must not reach the next.
    response = {Json::Object({{"client", "ACCOUNT_CHANGED"}})};
  } else if (response.errors["authentication"] == "NOTAUTHORIZED" && request.account.token == account.token) {
    Reset();
  }
  if (request.callback) request.callback(response);
}

void BackendClient::Authenticate(const Json& session, const std::string& token) {
  const std::string userId = session["userId"].AsString();
  // After a mere gap in the connection, the old cursor fetches what was missed.
  if (!m_authenticated || userId != m_outbox.Account().userId) m_pushCursor = session["pushCursor"].AsInt64();
  if (token != m_outbox.Account().token) m_outbox.SetAccount({userId, token});
  m_authenticated = true;
  Authenticated.Raise(userId);
}

void BackendClient::ExpireRequests(float realSeconds) {
  if (m_outbox.Requests().empty()) return;
  const bool hopeless = !m_available && m_lastAttemptFailed;
  for (PendingRequest& request : m_outbox.Requests()) {
    if (request.IsDurable() || request.abandoned) continue;
    request.secondsLeft -= realSeconds;
    request.abandoned = hopeless || request.secondsLeft <= 0;
    if (request.abandoned) FailLater(std::move(request.callback), hopeless ? "NOT_AVAILABLE" : "TIMEOUT");
  }
  m_outbox.Take([](const PendingRequest& request) { return request.abandoned && !request.inFlight; });
}

void BackendClient::ListenForPushes() {
  const std::string& token = m_outbox.Account().token;
  if (!IsSignedIn() || m_listeningToken == token || m_secondsUntilListen > 0) return;
  m_listeningToken = token;
  m_transport->CollectPushes(Json::Object({{"token", token}, {"cursor", m_pushCursor}}),
                             [this, token](const std::optional<Json>& answer) {
                               if (token != m_listeningToken) return;
                               m_listeningToken.clear();
                               if (!answer || !answer->Has("cursor")) {
                                 m_secondsUntilListen = RETRY_SECONDS;
                               } else if (token == m_outbox.Account().token) {
                                 OnPushes(*answer);
                               }
                             });
}

void BackendClient::OnPushes(const Json& answer) {
  m_pushCursor = answer["cursor"].AsInt64();
  for (const Json& push : answer["pushes"].Items()) {
    auto& event = push["kind"] == BackendPushes::TEAM_CHAT_MESSAGE ? TeamChatMessage : ScriptMessage;
    event.Raise(push["data"]);
  }
}

}  // namespace Quindle
