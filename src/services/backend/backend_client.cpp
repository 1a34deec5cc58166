#include "services/backend/backend_client.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/device/device.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle {
namespace {

constexpr float CONNECT_TIMEOUT_SECONDS = 5;
constexpr float RETRY_SECONDS = 2;
// The wait after a batch whose every answer failed, doubled after each such batch in a row.
constexpr float FIRST_BACKOFF_SECONDS = 0.25;
constexpr float MOST_BACKOFF_SECONDS = 8;
// Pushes are delivered for so long a frame; the rest in the next. So many always go, so that ordinary traffic is
// delivered as it came whatever the processor's speed.
constexpr auto PUSH_TIME_A_FRAME = std::chrono::milliseconds(3);
constexpr std::size_t PUSHES_A_FRAME_AT_LEAST = 250;
constexpr float SECONDS_BETWEEN_PUSHES = 0.5;
// Leaves room for the batch's own fields.
constexpr std::size_t MAX_MESSAGES_BYTES = BACKEND_MAX_BATCH_BYTES - 4096;

// The requests whose answer may open a session.
bool SignsIn(const std::string& name) {
  return name == BackendRequests::DEVICE_AUTHENTICATION || name == BackendRequests::AUTHENTICATION ||
         name == BackendRequests::FACEBOOK_CONNECT;
}

// Refusals that say that the backend cannot serve the game, as against one of its rules, which a player meets in
// ordinary play: only these slow the next batch.
bool SaysTheBackendFails(const Json& errors) {
  return errors.Has("server") || errors.Has("authentication") || errors["name"] == "UNKNOWN" ||
         errors["address"] == "TOO_MANY";
}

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
  DropPushes();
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
  m_secondsUntilBatch -= realSeconds;
  if (!Device::Instance().IsReachable()) {
    OnUnreachable();
    m_secondsUntilConnect = 0;
  } else if (!m_exchanging && m_available) {
    SendBatch();
  } else if (!m_exchanging && m_secondsUntilConnect <= 0) {
    Connect();
  }
  m_transport->Update();
  DeliverPushes();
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
      timeoutSeconds, [this, count, onAnswers](std::optional<Json> reply) {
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
  const std::string storedUserId = m_outbox.Account().userId;
  if (session.Has("userId") && !storedUserId.empty() && session["userId"] != storedUserId) {
    // Only a sign-in changes the account.
    if (!std::exchange(m_warnedOfStrayToken, true)) Log::Warning("The backend connected the stored account as another");
    return OnUnreachable();
  }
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
  if (m_outbox.Requests().empty() || m_secondsUntilBatch > 0) return;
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
    bool allFailed = true;
    for (std::size_t index = 0; index < sent.size(); ++index) {
      bool failed = true;
      Guarded(sent[index].name, [&] { failed = Deliver(sent[index], (*answers)[index]); });
      allFailed = allFailed && failed;
    }
    BackOff(allFailed);
  });
}

void BackendClient::BackOff(bool failed) {
  m_backoffSeconds = failed ? std::clamp(m_backoffSeconds * 2, FIRST_BACKOFF_SECONDS, MOST_BACKOFF_SECONDS) : 0;
  m_secondsUntilBatch = m_backoffSeconds;
}

bool BackendClient::Deliver(const PendingRequest& request, const Json& answer) {
  BackendResponse response{answer["error"], answer["scriptData"]};
  const BackendAccount account = m_outbox.Account();
  const std::string token = response.scriptData["authToken"].AsString();
  const bool stray = response.scriptData.Has("authToken") && !SignsIn(request.name);
  if (response.scriptData.IsObject()) response.scriptData.Erase("authToken");
  if (stray) NoteStrayToken(request);
  const bool damaged = !answer.Has("error") && !answer.Has("scriptData");
  const bool failed = stray || damaged || SaysTheBackendFails(response.errors);
  if (request.abandoned) return failed;
  if (damaged) {
    response = {Json::Object({{"client", "DAMAGED_ANSWER"}})};
  } else if (!token.empty() && !stray) {
    Authenticate(response.scriptData, token);
  } else if (!request.IsDurable() && !request.account.userId.empty() && request.account.userId != account.userId) {
    // The previous player's data must not reach the next.
    response = {Json::Object({{"client", "ACCOUNT_CHANGED"}})};
  } else if (response.errors["authentication"] == "NOTAUTHORIZED" && request.account.token == account.token) {
    Reset();
  }
  if (request.callback) request.callback(response);
  return failed;
}

void BackendClient::NoteStrayToken(const PendingRequest& request) {
  // A backend that hands out sessions in any answer could move the player's progress to another account.
  if (!std::exchange(m_warnedOfStrayToken, true)) {
    Log::Warning("The backend's answer to {} carried a session, which only a sign-in may: it is ignored", request.name);
  }
}

void BackendClient::Authenticate(const Json& session, const std::string& token) {
  const std::string userId = session["userId"].AsString();
  // After a mere gap in the connection, the old cursor fetches what was missed.
  if (!m_authenticated || userId != m_outbox.Account().userId) {
    m_pushCursor = session["pushCursor"].AsInt64();
    // What came for the account before is not for this one.
    DropPushes();
  }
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
  if (!IsSignedIn() || m_listeningToken == token || m_secondsUntilListen > 0 || HasPushesWaiting()) return;
  m_listeningToken = token;
  m_transport->CollectPushes(Json::Object({{"token", token}, {"cursor", m_pushCursor}}),
                             [this, token](std::optional<Json> answer) {
                               if (token != m_listeningToken) return;
                               m_listeningToken.clear();
                               if (!answer || !answer->Has("cursor")) {
                                 m_secondsUntilListen = RETRY_SECONDS;
                               } else if (token == m_outbox.Account().token) {
                                 OnPushes(std::move(*answer));
                               }
                             });
}

void BackendClient::OnPushes(Json answer) {
  m_pushCursor = answer["cursor"].AsInt64();
  // Not asked for again at once: however fast a backend answers, reading its answers takes some of a few frames a
  // second.
  m_secondsUntilListen = SECONDS_BETWEEN_PUSHES;
  m_pushAnswer = std::move(answer);
  m_nextPush = 0;
}

bool BackendClient::HasPushesWaiting() const { return m_nextPush < m_pushAnswer["pushes"].Items().size(); }

void BackendClient::DeliverPushes() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  // A listener may sign another account in, which drops the rest.
  Json answer = std::exchange(m_pushAnswer, Json());
  const int generation = m_pushGeneration;
  const std::vector<Json>& pushes = answer["pushes"].Items();
  for (std::size_t next = m_nextPush, delivered = 0; next < pushes.size(); ++delivered) {
    if (delivered >= PUSHES_A_FRAME_AT_LEAST && Clock::now() - start > PUSH_TIME_A_FRAME) {
      m_pushAnswer = std::move(answer);
      m_nextPush = next;
      return;
    }
    const Json& push = pushes[next++];
    auto& event = push["kind"] == BackendPushes::TEAM_CHAT_MESSAGE ? TeamChatMessage : ScriptMessage;
    Guarded("A push", [&] { event.Raise(push["data"]); });
    if (generation != m_pushGeneration) return;
  }
  m_nextPush = 0;
  // Freeing a large answer costs about as much as reading it did, so it is freed away from the frames.
  m_freeing = std::async(std::launch::async, [answer = std::move(answer)] {});
}

void BackendClient::DropPushes() {
  m_pushAnswer = Json();
  m_nextPush = 0;
  ++m_pushGeneration;
}

}  // namespace Quindle
