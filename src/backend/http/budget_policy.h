// The policy of the front's memory budget: what a request may start with (the budget not full, its address within its
// share, what its heads promise within that share as well), what a body holds as it arrives, what its parse will take,
// what an answer holds while it exists, and what the return of memory to the system reads of it. Only bytes held are
// charged; a promise is only bounded, so that heads alone cannot fill the budget. Safe on every thread but for
// promises, which only the loop's thread makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/http/memory_budget.h"
#include "backend/http/memory_trim.h"
#include "backend/http/refusal.h"

namespace Quindle::Backend {

class BudgetPolicy {
 public:
  // One address holding this share of the budget, in what it holds and what its heads promise, is refused more.
  static constexpr std::size_t ADDRESS_SHARE_DIVISOR = 8;

  // The bytes that a head's length promises, and that its body has yet to bring; given up as they come or when it
  // goes.
  class Promise {
   public:
    Promise(BudgetPolicy& policy, std::string address, std::size_t bytes);
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;
    ~Promise();

   private:
    BudgetPolicy& m_policy;
    std::string m_address;
    std::size_t m_bytes;
  };

  explicit BudgetPolicy(std::size_t limit) : m_budget(limit) {}

  MemoryBudget& Budget() { return m_budget; }
  const MemoryBudget& Budget() const { return m_budget; }

  // Why a request of `address` may not start, when bodies and answers in flight leave no room: in all, or of its
  // share, counting what its heads promise.
  // `own` bytes of what the address holds are the request's own, and do not count.
  std::optional<Refused> RefusalOf(const std::string& address, std::size_t own = 0) const;
  // The same for a head that promises `bytes`: what its address holds and has promised must be below its share. A
  // promise to keep while its body comes, when it may.
  std::optional<Refused> RefusalOfPromise(const std::string& address, std::size_t bytes) const;
  std::unique_ptr<Promise> Promised(const std::string& address, std::size_t bytes);

  // At least what the text takes once parsed, besides the text itself.
  static std::size_t ParsedBytes(std::string_view text);
  // Whether an answer's `bytes` more may be kept in `held`: a small one always, so that small answers keep a share
  // that large ones cannot take; a large one if there is room.
  static bool MayKeep(Reservation& held, std::size_t bytes);

  // What the front holds now and at most since the last reading, with `connections` open now and `peakConnections` at
  // most meanwhile, having answered `answered` requests meanwhile: for the return of memory to the system.
  MemoryTrim::Held TrimReading(int connections, int peakConnections, std::uint64_t answered);

 private:
  std::size_t Share() const { return m_budget.Limit() / ADDRESS_SHARE_DIVISOR; }
  std::size_t PromisedBy(const std::string& address) const;

  MemoryBudget m_budget;
  // Only the loop's thread touches these.
  std::map<std::string, std::size_t> m_promised;
};

}  // namespace Quindle::Backend
