#include "services/backend/backend_client.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/data/checksum.h"
#include "platform/device/device.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle {
namespace {

constexpr float CONNECT_TIMEOUT_SECONDS = 5;
constexpr float RETRY_SECONDS = 2;
// The wait after a batch whose every answer failed, doubled after each such batch in a row.
constexpr float FIRST_BACKOFF_SECONDS = 0.25;
constexpr float MOST_BACKOFF_SECONDS = 8;
// The waits between the device's sign-ins that open a refused session again.
constexpr float FIRST_RESTORE_SECONDS = 1;
constexpr float MOST_RESTORE_SECONDS = 8;
// Pushes are delivered for so long a frame; the rest in the next. So many always go, so that ordinary traffic is
// delivered as it came whatever the processor's speed.
constexpr auto PUSH_TIME_A_FRAME = std::chrono::milliseconds(3);
constexpr std::size_t PUSHES_A_FRAME_AT_LEAST = 250;
constexpr float SECONDS_BETWEEN_PUSHES = 0.5;
// Answers with more pushes than this are freed away from the frames, since that costs about as much as reading them.
constexpr std::size_t PUSHES_FREED_ASIDE = 1000;
// So are answers with more values than this in their data and its lists (a leaderboard's rows, say).
constexpr std::size_t VALUES_FREED_ASIDE = 1000;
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

// "Ask again later", for a request or for a whole exchange.
bool SaysBusy(const Json& answer) { return answer["error"]["server"] == "BUSY"; }

bool RefusesTheSession(const Json& answer) { return answer["error"]["authentication"] == "NOTAUTHORIZED"; }

// Counts no deeper than the lists of the data, so that it costs nothing beside freeing the tree.
bool IsLarge(const Json& data) {
  std::size_t values = data.Size();
  for (const Json& item : data.Items()) values += item.Size();
  for (const Json::Member& member : data.Members()) values += member.value.Size();
  return values > VALUES_FREED_ASIDE;
}

// Devices turned away together come back at different times, and one device the same way every run.
std::uint32_t JitterSeed(std::uint32_t salt) { return Crc32(Device::Instance().Id()) ^ salt; }

void FailLater(BackendCallback callback, const char* reason) {
  if (!callback) return;
  MainThread::Post([callback = std::move(callback), reason] { callback({Json::Object({{"client", reason}})}); });
}

}  // namespace

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport)
    : m_transport(std::move(transport)),
      m_outbox(m_transport->Address()),
      m_backoff(FIRST_BACKOFF_SECONDS, MOST_BACKOFF_SECONDS, JitterSeed(1)),
      m_restoreBackoff(FIRST_RESTORE_SECONDS, MOST_RESTORE_SECONDS, JitterSeed(2)) {
  Http::Route(BACKEND_FILES_ADDRESS, [this](const std::string& name, HttpCallback callback) {
    m_transport->FetchFile(name, std::move(callback));
  });
}

void BackendClient::Send(BackendRequest request, BackendCallback callback) {
  PendingRequest pending{.name = std::move(request.name),
                         .attributes = std::move(request.attributes),
                         .account = m_outbox.Account(),
                         .durableId = {},
                         .onceId = {},
                         .callback = std::move(callback),
                         .secondsLeft = request.timeoutSeconds};
  if (request.durable && !HasAccount()) return FailLater(std::move(pending.callback), "NOT_AUTHENTICATED");
  if (pending.Message().Dump().size() > MAX_MESSAGES_BYTES) return FailLater(std::move(pending.callback), "TOO_LARGE");
  m_outbox.Add(std::move(pending), request.durable, request.once);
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
  m_restoring = m_cannotRestore = false;
  m_restoreBackoff.Reset();
}

bool BackendClient::IsBusy() const {
  if (!m_available) return !m_lastAttemptFailed || WaitsForConnection();
  return m_exchanging || !m_outbox.Requests().empty();
}

bool BackendClient::WaitsForConnection() const {
  return !m_available && m_exchanging && std::ranges::any_of(m_outbox.Requests(), [](const PendingRequest& request) {
    return !request.IsDurable() && !request.abandoned;
  });
}

void BackendClient::Update(float realSeconds) {
  m_secondsUntilConnect -= realSeconds;
  m_secondsUntilListen -= realSeconds;
  m_secondsUntilBatch -= realSeconds;
  if (!Device::Instance().IsReachable()) {
    OnUnreachable();
    m_secondsUntilConnect = 0;
  } else if (!m_exchanging && m_available) {
    m_secondsUntilRestore -= realSeconds;
    if (m_restoring && !m_restoreSent && m_secondsUntilRestore <= 0) SendRestore();
    SendBatch();
  } else if (!m_exchanging && m_secondsUntilConnect <= 0) {
    Connect();
  }
  m_transport->Update();
  DeliverPushes();
  ExpireRequests(realSeconds);
  ListenForPushes();
}

void BackendClient::Exchange(Json messages, float timeoutSeconds, std::function<void(Exchanged)> onAnswers) {
  Device& device = Device::Instance();
  const std::size_t count = messages.Size();
  m_exchanging = true;
  m_transport->Exchange(
      Json::Object(
          {{"device", Json::Object({{"id", device.Id()}, {"secret", device.Secret()}, {"country", device.Country()}})},
           {"requests", std::move(messages)}}),
      timeoutSeconds, [this, count, onAnswers](std::optional<Json> reply) {
        m_exchanging = false;
        const bool busy = reply && !reply->Has("answers") && SaysBusy(*reply);
        const bool complete = reply && (*reply)["answers"].Items().size() == count;
        if (!complete && !busy) OnUnreachable();
        std::vector<Json> answers = complete ? reply->Take("answers").TakeItems() : std::vector<Json>();
        onAnswers({.answers = complete ? &answers : nullptr, .busy = busy});
      });
}

void BackendClient::Connect() {
  const std::string token = m_outbox.Account().token;
  Exchange(Json::Array({Json::Object({{"name", BackendRequests::CONNECT}, {"token", token}})}), CONNECT_TIMEOUT_SECONDS,
           [this, token](Exchanged exchanged) {
             if (exchanged.busy || (exchanged.answers && SaysBusy(exchanged.answers->front()))) {
               m_busy = true;
               m_secondsUntilConnect = m_backoff.Next();
               return;
             }
             if (!exchanged.answers || token != m_outbox.Account().token) return;
             const Json& session = exchanged.answers->front()["scriptData"];
             session.IsObject() ? OnConnected(session) : OnUnreachable();
           });
}

void BackendClient::OnConnected(const Json& session) {
  m_stage = session["stage"].AsString();
  m_lastAttemptFailed = m_busy = false;
  m_backoff.Reset();
  const std::string storedUserId = m_outbox.Account().userId;
  if (session.Has("userId") && !storedUserId.empty() && session["userId"] != storedUserId) {
    // Only a sign-in changes the account.
    if (!std::exchange(m_warnedOfStrayToken, true)) Log::Warning("The backend connected the stored account as another");
    return OnUnreachable();
  }
  m_available = true;
  if (session.Has("userId")) {
    Authenticate(session, m_outbox.Account().token);
  } else if (HasAccount() && !m_cannotRestore) {
    // As a refused session: kept, and opened again by the device if it can be.
    RestoreSession();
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
    // What needs the refused session waits for it.
    if (m_restoring && !SignsIn(request.name)) continue;
    Json message = request.Message();
    bytes += message.Dump().size();
    if (messages.Size() == BACKEND_MAX_BATCH_REQUESTS || (bytes > MAX_MESSAGES_BYTES && messages.Size() > 0)) break;
    messages.Push(std::move(message));
    request.inFlight = true;
    timeoutSeconds = std::max(timeoutSeconds, request.secondsLeft);
  }
  if (messages.Size() == 0) return;
  Exchange(std::move(messages), timeoutSeconds, [this](Exchanged exchanged) {
    if (exchanged.answers) return OnBatchAnswered(*exchanged.answers);
    for (PendingRequest& request : m_outbox.Requests()) {
      request.askedAgain = request.askedAgain || (exchanged.busy && request.inFlight);
      request.inFlight = false;
    }
    if (exchanged.busy) {
      m_busy = true;
      BackOff(true);
    }
  });
}

void BackendClient::OnBatchAnswered(std::vector<Json>& answers) {
  // The answers of what is sent again are left out; the rest keep their order.
  std::vector<Json*> kept;
  std::size_t index = 0;
  bool askedAgain = false;
  for (PendingRequest& request : m_outbox.Requests()) {
    if (!request.inFlight) continue;
    Json& answer = answers[index++];
    if (AsksAgain(request, answer)) {
      request.inFlight = false;
      request.askedAgain = askedAgain = true;
    } else {
      kept.push_back(&answer);
    }
  }
  const std::vector<PendingRequest> sent = m_outbox.Take(&PendingRequest::inFlight);
  bool allFailed = true;
  bool sessionServed = false;
  for (std::size_t at = 0; at < sent.size(); ++at) {
    bool failed = true;
    Guarded(sent[at].name, [&] { failed = Deliver(sent[at], *kept[at]); });
    allFailed = allFailed && failed;
    sessionServed = sessionServed || (!failed && !SignsIn(sent[at].name));
  }
  // Only a session that serves ends the waits between sign-ins that open it again.
  if (sessionServed && !m_restoring) m_restoreBackoff.Reset();
  m_busy = askedAgain;
  BackOff(allFailed || askedAgain);
}

bool BackendClient::AsksAgain(const PendingRequest& request, const Json& answer) {
  if (request.abandoned) return false;
  if (SaysBusy(answer)) return true;
  const bool ownSession = !request.account.token.empty() && request.account.token == m_outbox.Account().token;
  if (!RefusesTheSession(answer) || !ownSession || SignsIn(request.name) || m_cannotRestore) return false;
  RestoreSession();
  return true;
}

void BackendClient::BackOff(bool failed) {
  if (!failed) m_backoff.Reset();
  m_secondsUntilBatch = failed ? m_backoff.Next() : 0;
}

void BackendClient::RestoreSession() {
  if (std::exchange(m_restoring, true)) return;
  if (!std::exchange(m_warnedOfRefusal, true))
    Log::Warning("The backend refused the session: the device signs in again");
  m_authenticated = false;
  // At once the first time; again soon after, only once the waits have grown.
  const bool first = !m_restoreBackoff.IsWaiting();
  const float wait = m_restoreBackoff.Next();
  m_secondsUntilRestore = first ? 0 : wait;
}

void BackendClient::SendRestore() {
  m_restoreSent = true;
  // Without a display name, which only a new account would take: this sign-in opens the device's account or none.
  PendingRequest request{.name = BackendRequests::DEVICE_AUTHENTICATION,
                         .attributes = Json::Object(),
                         .account = m_outbox.Account(),
                         .durableId = {},
                         .onceId = {},
                         .callback = {},
                         .secondsLeft = CONNECT_TIMEOUT_SECONDS,
                         .inFlight = false,
                         .abandoned = false,
                         .askedAgain = true,
                         .restoresAccount = true};
  m_outbox.Add(std::move(request), /*durable=*/false);
}

void BackendClient::OnRestoreAnswer(const PendingRequest& request, const BackendResponse& response,
                                    const std::string& token) {
  m_restoreSent = false;
  if (!m_restoring || request.account.userId != m_outbox.Account().userId) return;
  const std::string userId = response.scriptData["userId"].AsString();
  if (!token.empty() && userId == request.account.userId) {
    // The same session goes on, with its cursor: what waited for it is sent now, and nobody need start again.
    m_outbox.SetAccount({userId, token});
    m_authenticated = true;
    m_restoring = false;
    return;
  }
  if (!token.empty() || (response.HasErrors() && !SaysTheBackendFails(response.errors))) {
    // The device opens another account, or none: only the player may choose another.
    Log::Warning("The device's sign-in does not open the stored account again: it waits for the player's");
    m_restoring = false;
    m_cannotRestore = true;
    return;
  }
  m_secondsUntilRestore = m_restoreBackoff.Next();
}

bool BackendClient::Deliver(const PendingRequest& request, Json& answer) {
  const bool damaged = !answer.Has("error") && !answer.Has("scriptData");
  BackendResponse response{answer["error"], answer.Take("scriptData")};
  const BackendAccount account = m_outbox.Account();
  const std::string token = response.scriptData["authToken"].AsString();
  const bool stray = response.scriptData.Has("authToken") && !SignsIn(request.name);
  if (response.scriptData.IsObject()) response.scriptData.Erase("authToken");
  if (stray) NoteStrayToken(request);
  const bool failed = stray || damaged || SaysTheBackendFails(response.errors);
  if (request.abandoned) return failed;
  if (request.restoresAccount) {
    OnRestoreAnswer(request,
                    damaged || stray ? BackendResponse{Json::Object({{"client", "DAMAGED_ANSWER"}})} : response,
                    stray ? "" : token);
    return failed;
  }
  if (damaged) {
    response = {Json::Object({{"client", "DAMAGED_ANSWER"}})};
  } else if (!token.empty() && !stray) {
    Authenticate(response.scriptData, token);
  } else if (!request.IsDurable() && !request.account.userId.empty() && request.account.userId != account.userId) {
    // The previous player's data must not reach the next.
    response = {Json::Object({{"client", "ACCOUNT_CHANGED"}})};
  }
  if (request.callback) request.callback(response);
  if (IsLarge(response.scriptData)) {
    // What the tree took would otherwise stay with the process, behind the rows that the game keeps of it.
    m_freeing.Post([data = std::move(response.scriptData)]() mutable {
      data = Json();
      malloc_trim(0);
    });
  }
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
  // After a mere gap in the connection, or a session opened again, the old cursor fetches what was missed.
  if ((!m_authenticated && !m_restoring) || userId != m_outbox.Account().userId) {
    m_pushCursor = session["pushCursor"].AsInt64();
    // What came for the account before is not for this one.
    DropPushes();
  }
  if (token != m_outbox.Account().token) m_outbox.SetAccount({userId, token});
  m_authenticated = true;
  m_restoring = m_cannotRestore = false;
  Authenticated.Raise(userId);
}

void BackendClient::ExpireRequests(float realSeconds) {
  if (m_outbox.Requests().empty()) return;
  // Only once the attempt under way has failed too: a request sent while the client connects again waits for it.
  const bool hopeless = !m_available && m_lastAttemptFailed && !m_exchanging;
  const bool held = HoldsRequests();
  for (PendingRequest& request : m_outbox.Requests()) {
    if (request.IsDurable() || request.abandoned || request.askedAgain) continue;
    if (held && !hopeless && !request.inFlight) continue;
    request.secondsLeft -= realSeconds;
    request.abandoned = hopeless || request.secondsLeft <= 0;
    if (request.abandoned) FailLater(std::move(request.callback), hopeless ? "NOT_AVAILABLE" : "TIMEOUT");
  }
  m_outbox.Take([](const PendingRequest& request) { return request.abandoned && !request.inFlight; });
}

bool BackendClient::HoldsRequests() const { return m_busy || m_restoring || m_secondsUntilBatch > 0; }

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
  if (!HasPushesWaiting()) return;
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
  if (pushes.size() > PUSHES_FREED_ASIDE) m_freeing.Post([answer = std::move(answer)] {});
}

void BackendClient::DropPushes() {
  m_pushAnswer = Json();
  m_nextPush = 0;
  ++m_pushGeneration;
}

}  // namespace Quindle
