// Who holds the front's connections, and which of them gives way when every place is taken. A connection's place in
// the roster is its own object, and only that place links it: it leaves when the connection ends, is refused or gives
// way, so the roster can hold no connection that has gone. Only the loop's thread uses it.
//
// What gives way is what costs most for what it gives, never a household for its size: first the connection that is
// furthest behind the pace it owes (a head or a body that trickles or has not begun, a drain), by the time at which its
// pace would have it cut; only when none is left, the kept connection or the held poll that has rested longest. A
// request being handled and an answer being written never give way.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace Quindle::Backend {

class Roster {
  struct Household;

 public:
  using Clock = std::chrono::steady_clock;
  // Says that the roster has dropped a place against its connection's will: it gave way to a newcomer, or its refusal
  // was cut short to make room for another. Called once the place has left.
  using Notice = std::function<void()>;

  // What a member is doing, which says whether and when it gives way.
  enum class Phase {
    // Waiting for its first request, or reading a request's head or body, or draining after its last answer: gives
    // way first, by its due time.
    Owing,
    // A kept connection waiting for its next request, or a held poll: gives way only when no connection owes.
    Resting,
    // Its request handled, or its answer written: never gives way.
    Working,
  };

  class Place {
   public:
    Place(Roster& roster, Notice cut) : m_roster(roster), m_cut(std::move(cut)) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { m_roster.Leave(*this); }

    // Counted among the connections, and in its household's.
    bool Member() const { return m_state == State::Member; }
    // Dropped by the roster since the connection last joined or was refused.
    bool Cut() const { return m_wasCut; }
    // Empty for none.
    const std::string& HouseholdKey() const;

   private:
    friend Roster;
    enum class State { Out, Member, Refusing };

    Roster& m_roster;
    Notice m_cut;
    State m_state = State::Out;
    bool m_wasCut = false;
    Household* m_household = nullptr;
    Phase m_phase = Phase::Working;
    Clock::time_point m_due;
    bool m_waiting = false;
    std::multimap<Clock::time_point, Place*>::iterator m_owing;
    std::list<Place*>::iterator m_resting;
    std::list<Place*>::iterator m_refusing;
  };

  // At most `refusals` connections are being refused at once; the oldest refusal is cut short for a new one.
  explicit Roster(int refusals) : m_maxRefusing(refusals) {}
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;

  int Members() const { return m_members; }
  int MembersOf(const std::string& household) const;
  int Refusing() const { return static_cast<int>(m_refusals.size()); }
  // The members that wait for a request that has not begun: safe on every thread, for the front's counts.
  int Idle() const { return m_idleCount.load(std::memory_order_relaxed); }

  // Counts the place among the connections and in `household`'s; in none for an empty one, as for a connection that
  // speaks for many households until its request names one, and which gives way meanwhile only by its phase. It
  // begins owing its first request by `due`.
  void Join(Place& place, const std::string& household, Clock::time_point due);
  // A member's requests now speak for another household.
  void MoveTo(Place& place, const std::string& household);
  // What the member is doing now; `due` is when an owing one would be cut for its pace, the earliest giving way first.
  // `waiting` says that no byte of its next request has come.
  void Enter(Place& place, Phase phase, Clock::time_point due = {}, bool waiting = false);
  // Makes room for a newcomer when every place is taken: the owing member due first, else the member that has rested
  // longest. False when none gives way.
  bool MakeWay();
  // No longer a member: its connection is being refused, among the refusals.
  void Refuse(Place& place);
  void Leave(Place& place);

 private:
  struct Household {
    std::string key;
    int members = 0;
  };

  // None for an empty key.
  Household* HouseholdOf(const std::string& key);
  // Out of the lists of those that may give way, working meanwhile; and back in by its phase.
  void Unlist(Place& place);
  void List(Place& place);
  void Exit(Place& place);
  // Drops a place against its will, and tells its connection.
  void Cut(Place& place);

  const int m_maxRefusing;
  int m_members = 0;
  std::unordered_map<std::string, Household> m_households;
  // Owing members by their due time, and resting ones, longest resting first; and the refusals, oldest first.
  std::multimap<Clock::time_point, Place*> m_owing;
  std::list<Place*> m_resting;
  int m_waiting = 0;
  std::atomic<int> m_idleCount = 0;
  std::list<Place*> m_refusals;
};

}  // namespace Quindle::Backend
