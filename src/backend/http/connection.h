// One client's connection: its socket, its input, its place in the roster, and the deadline and pace of the phase
// that it is in. Every wait of the connection is bound to one signal, which its deadline, its pace, its giving way and
// a push for its held poll emit, and every wait returns one reason why it ended, decided here: once its deadline has
// passed, its pace failed or it has given way, every later wait ends at once with that reason, so that nothing it
// awaits outlasts its phase however the timer and the wait meet.
#pragma once

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "backend/http/roster.h"

namespace Quindle::Backend {

// Why a wait of a connection ended.
enum class Stop {
  // Bytes came (for a read), or it was done (for a write or a worker's turn).
  None,
  // A push for its held poll: the poll looks for news, and goes on.
  Woken,
  // Its phase's deadline passed.
  Late,
  // What it sent fell behind the pace its phase asks.
  Slow,
  // It gave way to a newcomer, or its refusal was cut short.
  Cut,
  // The client has gone, or the socket failed.
  Gone,
  // Its input is full: more than a head or a trailer may hold.
  Overflow,
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Clock = std::chrono::steady_clock;
  using Socket = boost::asio::ip::tcp::socket;
  static constexpr auto ON_LOOP = boost::asio::as_tuple(boost::asio::use_awaitable);
  // What a connection holds of its input beyond the body of the request being read: the head, pipelined requests, and
  // chunk framing.
  static constexpr std::size_t INPUT_BYTES = 16 * 1024;

  // The least a client sends in a phase that asks for a pace, after a grace: bytes a second.
  struct Pace {
    std::size_t bytesPerSecond = 0;
    std::chrono::milliseconds grace{0};
  };

  Connection(Socket connected, Roster& roster);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A completion token whose wait the connection's signal ends.
  template <typename Token = std::decay_t<decltype(ON_LOOP)>>
  boost::asio::cancellation_slot_binder<Token, boost::asio::cancellation_slot> Bound(Token token = ON_LOOP) {
    return boost::asio::bind_cancellation_slot(m_interrupt.slot(), std::move(token));
  }

  // Begins a phase that must end by `end`, and, with a pace, in which the client must send at least that pace's bytes
  // from now, after its grace.
  void Until(Clock::time_point end, std::optional<Pace> pace = std::nullopt);
  // Begins a phase of `time` from now.
  void For(std::chrono::milliseconds time, std::optional<Pace> pace = std::nullopt) {
    Until(Clock::now() + time, pace);
  }
  // When the phase ends, by its deadline or by its pace, as it stands.
  Clock::time_point Due() const;
  // Why every wait now ends at once: its deadline passed, its pace failed or it gave way. None while it may wait.
  Stop Stopped() const;
  // Ends whatever the connection awaits now, for a push.
  void Wake() { Interrupt(); }
  // Resets the connection, and so drops what the system still holds to send.
  void Abort();

  // Into its input: None when bytes came, else why none did.
  boost::asio::awaitable<Stop> ReadSome();
  // What comes, unread: the system drops it without copying, so that refusing a flood of large bodies costs little.
  // Counts what it dropped.
  boost::asio::awaitable<Stop> Discard(std::size_t& dropped);
  // Drops what has come, without waiting for more, so that closing resets nothing that is already here.
  void DiscardWaiting();
  template <typename Message>
  boost::asio::awaitable<Stop> Write(Message& message) {
    if (const Stop stop = Stopped(); stop != Stop::None) co_return stop;
    auto [error, count] = co_await boost::beast::http::async_write(socket, message, Bound());
    co_return error ? StopOf(error) : Stop::None;
  }

  Socket socket;
  boost::beast::flat_buffer input{INPUT_BYTES};
  Roster::Place place;
  // The peer, an IPv4 address mapped into IPv6 as the IPv4 one; and whether it is a trusted proxy.
  boost::asio::ip::address peer;
  bool proxied = false;
  // Whom its requests speak for, as the limits count it.
  std::string client;
  // More came while a poll was held than its input holds, and was dropped: the connection ends after the answer.
  bool overrun = false;

 private:
  void Interrupt();
  void Arm();
  // Why a wait that ended with `error` ended: decided here alone.
  Stop StopOf(const boost::system::error_code& error) const;

  boost::asio::steady_timer m_deadline;
  unsigned m_round = 0;
  Clock::time_point m_end;
  std::optional<Pace> m_pace;
  Clock::time_point m_begun;
  std::size_t m_received = 0;
  // Late or Slow once the phase has ended.
  Stop m_ended = Stop::None;
  boost::asio::cancellation_signal m_interrupt;
};

}  // namespace Quindle::Backend
