// Reaches a backend inside this process, whose time is the device's wall clock.
#pragma once

#include <future>
#include <memory>

#include "platform/time/date_time.h"
#include "services/backend/backend_transport.h"
#include "services/backend/worker.h"

namespace Quindle {

// The backend's own three operations. `Exchange` may run on another thread and may throw; only `File` overlaps it.
class EmbeddedBackend {
 public:
  virtual ~EmbeddedBackend() = default;

  virtual Json Exchange(const Json& batch, DateTime now) = 0;
  // Without waiting.
  virtual Json CollectPushes(const Json& query) = 0;
  virtual std::optional<std::string> File(const std::string& name) = 0;
};

class EmbeddedTransport final : public BackendTransport {
 public:
  // The backend runs on the transport's one thread. In lockstep, `Update` waits for its answer, which makes runs
  // repeatable; otherwise no frame waits.
  EmbeddedTransport(std::shared_ptr<EmbeddedBackend> backend, bool lockstep);

  // How long the frames have waited in lockstep for the backend: time that a frame spends only on a stepped clock.
  double SecondsWaited() const { return m_secondsWaited; }

  std::string Address() const override { return "embedded"; }
  void Exchange(Json batch, float timeoutSeconds, Reply reply) override;
  void CollectPushes(Json query, Reply reply) override;
  void FetchFile(const std::string& name, HttpCallback callback) override;
  void Update() override;

 private:
  void FinishExchange();
  void DeliverPushes();

  std::shared_ptr<EmbeddedBackend> m_backend;
  bool m_lockstep;
  std::future<Json> m_answer;
  Worker m_worker;
  Reply m_reply;
  Json m_pushQuery;
  Reply m_pushReply;
  int m_framesUntilPushCheck = 0;
  double m_secondsWaited = 0;
};

}  // namespace Quindle
