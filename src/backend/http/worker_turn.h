// A connection's turn on a work queue, as an asio operation: the task runs on a worker, and the connection's coroutine
// resumes on the loop's thread with its result. The wait always has the connection's deadline: a connection whose
// phase has ended already does not queue at all, and one whose deadline comes while no worker has begun the task
// withdraws it, which frees what the task holds there and then, on the loop's thread. Once a worker has begun it, it
// is answered whatever the time.
#pragma once

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <exception>
#include <functional>
#include <memory>

#include "backend/http/connection.h"
#include "backend/http/work_queue.h"
#include "platform/base/log.h"

namespace Quindle::Backend {

namespace WorkerTurn {

// The waiting coroutine's handler, which only the loop's thread touches; held by the task and by what completes it,
// never by the coroutine itself.
template <typename Result>
struct Errand {
  template <typename Handler>
  explicit Errand(Handler waiting)
      : slot(boost::asio::get_associated_cancellation_slot(waiting)), handler(std::move(waiting)) {}

  void Complete(Result result) {
    if (slot.is_connected()) slot.clear();
    if (!handler) return;
    auto waiting = std::move(handler);
    std::move(waiting)(std::move(result));
  }

  boost::asio::cancellation_slot slot;
  boost::asio::any_completion_handler<void(Result)> handler;
};

}  // namespace WorkerTurn

// Runs `task` for the connection's client on a worker of `lane`; `refused` when it is not run: the phase had ended,
// the line was full, it gave up its place to an address that had used less time, or its deadline withdrew it. `failed`
// when the task threw.
template <typename Result>
boost::asio::awaitable<Result> OnWorker(boost::asio::io_context& loop, WorkQueue& lane, Connection& connection,
                                        std::function<Result()> task, Result refused, Result failed) {
  namespace asio = boost::asio;
  using Errand = WorkerTurn::Errand<Result>;
  if (connection.Stopped() != Stop::None) co_return refused;
  auto token = connection.Bound(asio::use_awaitable_t<>());
  co_return co_await asio::async_initiate<decltype(token), void(Result)>(
      [&loop, &lane, &connection, refused, failed](auto handler, std::function<Result()> work) {
        auto errand = std::make_shared<Errand>(std::move(handler));
        const auto complete = [&loop](std::shared_ptr<Errand> done, Result result) {
          asio::post(loop, [done = std::move(done), result = std::move(result)]() mutable {
            done->Complete(std::move(result));
          });
        };
        const std::optional<WorkQueue::Ticket> ticket = lane.Push(
            connection.client,
            [complete, errand, failed, work = std::move(work)]() mutable {
              Result result = failed;
              try {
                result = work();
              } catch (const std::exception& failure) {
                // The server answers its own failures; whatever comes this far must not end the process.
                Log::Error("The front failed to serve a request: {}", failure.what());
              }
              work = nullptr;
              complete(std::move(errand), std::move(result));
            },
            [complete, errand, refused] { complete(errand, refused); });
        if (!ticket) {
          complete(std::move(errand), refused);
          return;
        }
        if (errand->slot.is_connected()) {
          errand->slot.assign([complete, refused, &lane, weak = std::weak_ptr(errand), address = connection.client,
                               ticket = *ticket](asio::cancellation_type) {
            // Kept here, as the task that held it goes.
            std::shared_ptr<Errand> withdrawn = weak.lock();
            if (withdrawn && lane.Withdraw(address, ticket)) complete(std::move(withdrawn), refused);
          });
        }
      },
      token, std::move(task));
}

}  // namespace Quindle::Backend
