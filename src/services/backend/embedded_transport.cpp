#include "services/backend/embedded_transport.h"

#include <chrono>
#include <utility>

#include "platform/base/log.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// Pushes come of requests, so they are looked for after each of ours; this is for anybody else's on a shared backend.
constexpr int FRAMES_BETWEEN_PUSH_CHECKS = 60;

}  // namespace

EmbeddedTransport::EmbeddedTransport(std::shared_ptr<EmbeddedBackend> backend, bool lockstep)
    : m_backend(std::move(backend)), m_lockstep(lockstep) {}

void EmbeddedTransport::Exchange(Json batch, float, Reply reply) {
  m_reply = std::move(reply);
  auto exchange = [backend = m_backend, batch = std::move(batch), now = WallClock::UtcNow()] {
    return backend->Exchange(batch, now);
  };
  // On the transport's one thread, which a later exchange finds started: the backend's work, and reading what it
  // answers, stay off the frames even in lockstep.
  auto answer = std::make_shared<std::promise<Json>>();
  m_answer = answer->get_future();
  m_worker.Post([exchange = std::move(exchange), answer] {
    try {
      answer->set_value(exchange());
    } catch (...) {
      answer->set_exception(std::current_exception());
    }
  });
}

void EmbeddedTransport::CollectPushes(Json query, Reply reply) {
  m_pushQuery = std::move(query);
  m_pushReply = std::move(reply);
  m_framesUntilPushCheck = 0;
}

void EmbeddedTransport::FetchFile(const std::string& name, HttpCallback callback) {
  std::optional<std::string> bytes = m_backend->File(name);
  callback(bytes ? HttpResponse{200, std::move(*bytes)} : HttpResponse{404, "", "HTTP status 404"});
}

void EmbeddedTransport::Update() {
  if (m_answer.valid()) {
    if (m_lockstep) {
      const auto start = std::chrono::steady_clock::now();
      m_answer.wait();
      m_secondsWaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (m_answer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    FinishExchange();
    m_framesUntilPushCheck = 0;
  }
  if (m_pushReply && --m_framesUntilPushCheck < 0) DeliverPushes();
}

void EmbeddedTransport::FinishExchange() {
  std::optional<Json> answer;
  try {
    answer = m_answer.get();
  } catch (const std::exception& failure) {
    Log::Warning("The embedded backend cannot run: {}", failure.what());
  }
  std::exchange(m_reply, {})(std::move(answer));
}

void EmbeddedTransport::DeliverPushes() {
  m_framesUntilPushCheck = FRAMES_BETWEEN_PUSH_CHECKS;
  Json answer = m_backend->CollectPushes(m_pushQuery);
  if (answer["pushes"].Size() > 0) std::exchange(m_pushReply, {})(std::move(answer));
}

}  // namespace Quindle
