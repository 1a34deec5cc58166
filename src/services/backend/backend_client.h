// The backend client. It connects whenever the device is reachable, sends what waits as one batch at a time, and
// listens for pushes while signed in. A failed exchange makes it unavailable until a later attempt connects again.
// A backend that is busy (`server: BUSY`, or a whole exchange turned away) is asked again after a wait with jitter,
// for as long as the launch lasts, and a session that it no longer accepts is opened again by the device's sign-in,
// the stored account kept.
#pragma once

#include <memory>

#include "platform/outside/backend_client.h"
#include "services/backend/backend_transport.h"
#include "services/backend/backoff.h"
#include "services/backend/outbox.h"
#include "services/backend/worker.h"

namespace Quindle {

class BackendClient final : public IBackendClient, public Object {
 public:
  explicit BackendClient(std::unique_ptr<BackendTransport> transport);

  bool IsAvailable() const override { return m_available; }
  bool IsAuthenticated() const override { return m_authenticated; }
  bool HasAccount() const override { return !m_outbox.Account().token.empty(); }
  std::string UserId() const override { return m_outbox.Account().userId; }
  std::string Stage() const override { return m_stage; }
  void Send(BackendRequest request, BackendCallback callback) override;
  std::vector<Json> WithdrawDurable(const std::string& name) override;
  void Reset() override;

  // At the start of every frame, with the real seconds since the last.
  void Update(float realSeconds);
  // Whether somebody waits for an answer. Attempts to reach a backend that is down do not count, unless a request that
  // is not durable waits for one.
  bool IsBusy() const;

 private:
  struct Exchanged {
    // None when the exchange failed or was turned away.
    std::vector<Json>* answers = nullptr;
    bool busy = false;
  };
  void Exchange(Json messages, float timeoutSeconds, std::function<void(Exchanged)> onAnswers);
  void Connect();
  void OnConnected(const Json& session);
  void OnUnreachable();

  void SendBatch();
  void OnBatchAnswered(std::vector<Json>& answers);
  // Whether the request is to be sent again rather than answered: the backend is busy, or refused a session that the
  // client is opening again.
  bool AsksAgain(const PendingRequest& request, const Json& answer);
  // Whether the answer failed: the backend could not serve it, or it carried what it should not. Its data is moved
  // to the caller, not copied.
  bool Deliver(const PendingRequest& request, Json& answer);
  void Authenticate(const Json& session, const std::string& token);
  void ExpireRequests(float realSeconds);
  // Whether a request that is not durable waits for the answer of an attempt to connect, which may make the backend
  // available: until then it is not given up, however the attempt before ended.
  bool WaitsForConnection() const;
  // While the client itself keeps requests back, their time-outs stand still.
  bool HoldsRequests() const;

  void NoteStrayToken(const PendingRequest& request);
  // After a batch whose every answer failed, or that the backend asked to be sent later, the next waits, longer each
  // time.
  void BackOff(bool failed);

  void RestoreSession();
  void SendRestore();
  void OnRestoreAnswer(const PendingRequest& request, const BackendResponse& response, const std::string& token);

  void ListenForPushes();
  void OnPushes(Json answer);
  bool HasPushesWaiting() const;
  // For a time, and the rest in the next frames.
  void DeliverPushes();
  void DropPushes();

  std::unique_ptr<BackendTransport> m_transport;
  Outbox m_outbox;
  std::string m_stage;
  bool m_available = false;
  bool m_authenticated = false;
  bool m_exchanging = false;
  bool m_lastAttemptFailed = false;
  float m_secondsUntilConnect = 0;
  float m_secondsUntilBatch = 0;
  Backoff m_backoff;
  // The backend asked to be asked again later.
  bool m_busy = false;
  // A session offered where none may be is logged once.
  bool m_warnedOfStrayToken = false;

  // The backend refused the stored account's session: nothing but sign-ins is sent until the device's sign-in has
  // opened it again.
  bool m_restoring = false;
  // Logged once a launch.
  bool m_warnedOfRefusal = false;
  bool m_restoreSent = false;
  // The device's sign-in opens no account, or another: the session is not asked for again in this launch.
  bool m_cannotRestore = false;
  float m_secondsUntilRestore = 0;
  Backoff m_restoreBackoff;

  // The token with which a query for pushes is under way.
  std::string m_listeningToken;
  std::int64_t m_pushCursor = 0;
  float m_secondsUntilListen = 0;
  // The last answer's pushes, from the next to deliver: no more are asked for until they have all gone.
  Json m_pushAnswer;
  std::size_t m_nextPush = 0;
  // Frees large answers, and large lists of pushes, once they are delivered.
  Worker m_freeing;
  // Grows whenever the waiting pushes are dropped.
  int m_pushGeneration = 0;
};

}  // namespace Quindle
