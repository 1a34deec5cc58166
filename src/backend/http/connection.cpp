/*
 * Gives each wait on a client's socket one reason for ending. Until starts a phase and arms a
 * timer, whose handler records Late or Slow and then emits the signal that ends the wait in
 * progress. Reads and discards check for a recorded reason before they wait, and StopOf translates
 * a failed wait's error. Bytes read feed back into Due, which moves a paced deadline out, at most
 * to the phase's end.
 */
#include "backend/http/connection.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <boost/beast/http/error.hpp>

namespace Quindle::Backend {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

// Read at a time, so that a connection that sends little holds little.
constexpr std::size_t READ_BYTES = 4096;
constexpr std::size_t DRAIN_BYTES = 256 * 1024;
// Dropped at most when closing, without waiting.
constexpr std::size_t MAX_WAITING_BYTES = 4 << 20;

}  // namespace

Connection::Connection(Socket connected, Roster& roster)
    : socket(std::move(connected)), place(roster, [this] { Interrupt(); }), m_deadline(socket.get_executor()) {}

void Connection::Until(Clock::time_point end, std::optional<Pace> pace) {
  m_ended = Stop::None;
  m_end = end;
  m_pace = pace && pace->bytesPerSecond > 0 ? pace : std::nullopt;
  m_begun = Clock::now();
  m_received = 0;
  // The previous timer's handler may already be queued without an error, too late to cancel; the
  // new round makes it return without touching this phase.
  ++m_round;
  Arm();
}

// At 1000 bytes a second with a grace of 2 s, 5000 bytes received make it due 7 s after the phase
// began, or at m_end if sooner.
Connection::Clock::time_point Connection::Due() const {
  if (!m_pace) return m_end;
  const auto earned = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(m_received) / static_cast<double>(m_pace->bytesPerSecond)));
  return std::min(m_end, m_begun + m_pace->grace + earned);
}

// Giving way outranks a missed deadline, and a new phase does not clear it.
Stop Connection::Stopped() const {
  if (place.Cut()) return Stop::Cut;
  return m_ended;
}

void Connection::Abort() {
  error_code ignored;
  socket.set_option(asio::socket_base::linger(true, 0), ignored);
  socket.close(ignored);
}

void Connection::Interrupt() { m_interrupt.emit(asio::cancellation_type::terminal); }

void Connection::Arm() {
  m_deadline.expires_at(Due());
  m_deadline.async_wait([weak = weak_from_this(), round = m_round](const error_code& error) {
    const std::shared_ptr<Connection> connection = weak.lock();
    if (error || !connection || connection->m_round != round) return;
    const Clock::time_point now = Clock::now();
    if (now >= connection->m_end) {
      connection->m_ended = Stop::Late;
    } else if (now >= connection->Due()) {
      connection->m_ended = Stop::Slow;
    } else {
      // What came meanwhile has earned it more time.
      connection->Arm();
      return;
    }
    // Emitting reaches only a wait in progress; one that starts later finds the reason in m_ended,
    // set above.
    connection->Interrupt();
  });
}

Stop Connection::StopOf(const error_code& error) const {
  if (const Stop stop = Stopped(); stop != Stop::None) return stop;
  if (!error) return Stop::None;
  // Nothing else emits the signal.
  if (error == asio::error::operation_aborted) return Stop::Woken;
  if (error == boost::beast::http::error::buffer_overflow) return Stop::Overflow;
  return Stop::Gone;
}

asio::awaitable<Stop> Connection::ReadSome() {
  if (const Stop stop = Stopped(); stop != Stop::None) co_return stop;
  const std::size_t room = input.max_size() - input.size();
  if (room == 0) co_return Stop::Overflow;
  auto [error, count] = co_await socket.async_read_some(input.prepare(std::min(room, READ_BYTES)), Bound());
  input.commit(count);
  m_received += count;
  // Giving way wins over bytes that came, though they stay in the input; a passed deadline does
  // not, and the next wait reports it.
  if (place.Cut()) co_return Stop::Cut;
  if (count > 0 && !error) co_return Stop::None;
  // The peer's close reads as no error and no bytes.
  co_return error ? StopOf(error) : Stop::Gone;
}

asio::awaitable<Stop> Connection::Discard(std::size_t& dropped) {
  if (const Stop stop = Stopped(); stop != Stop::None) co_return stop;
  // One buffer serves every connection: with MSG_TRUNC, TCP drops the bytes instead of writing
  // them here, so only its size matters.
  static std::array<char, DRAIN_BYTES> ignored;
  auto [error, count] = co_await socket.async_receive(
      asio::buffer(ignored), static_cast<asio::socket_base::message_flags>(MSG_TRUNC), Bound());
  dropped += count;
  if (count > 0 && !error) co_return Stop::None;
  co_return error ? StopOf(error) : Stop::Gone;
}

void Connection::DiscardWaiting() {
  // The bound is checked before each receive, so the total may pass 4 MiB by less than
  // DRAIN_BYTES.
  for (std::size_t dropped = 0; dropped < MAX_WAITING_BYTES;) {
    const ssize_t count = recv(socket.native_handle(), nullptr, DRAIN_BYTES, MSG_TRUNC | MSG_DONTWAIT);
    if (count <= 0) return;
    dropped += static_cast<std::size_t>(count);
  }
}

}  // namespace Quindle::Backend
