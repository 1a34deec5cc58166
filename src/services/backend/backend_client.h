// The backend client. It connects whenever the device is reachable, sends what waits as one batch at a time, and
// listens for pushes while signed in. A failed exchange makes it unavailable until a later attempt connects again.
#pragma once

#include <future>
#include <memory>

#include "platform/outside/backend_client.h"
#include "services/backend/backend_transport.h"
#include "services/backend/outbox.h"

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
  // Whether somebody waits for an answer. Attempts to reach a backend that is down do not count.
  bool IsBusy() const;

 private:
  void Exchange(Json messages, float timeoutSeconds, std::function<void(const std::vector<Json>*)> onAnswers);
  void Connect();
  void OnConnected(const Json& session);
  void OnUnreachable();

  void SendBatch();
  // Whether the answer failed: the backend could not serve it, or it carried what it should not.
  bool Deliver(const PendingRequest& request, const Json& answer);
  void Authenticate(const Json& session, const std::string& token);
  void ExpireRequests(float realSeconds);

  void NoteStrayToken(const PendingRequest& request);
  // After a batch whose every answer failed, the next waits, longer each time.
  void BackOff(bool failed);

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
  float m_backoffSeconds = 0;
  // A session offered where none may be is logged once.
  bool m_warnedOfStrayToken = false;

  // The token with which a query for pushes is under way.
  std::string m_listeningToken;
  std::int64_t m_pushCursor = 0;
  float m_secondsUntilListen = 0;
  // The last answer's pushes, from the next to deliver: no more are asked for until they have all gone.
  Json m_pushAnswer;
  std::size_t m_nextPush = 0;
  std::future<void> m_freeing;
  // Grows whenever the waiting pushes are dropped.
  int m_pushGeneration = 0;
};

}  // namespace Quindle
