// Who holds the front's connections, and which of them gives way when every place is taken. A connection's place in
// the roster is its own object, and only that place links it: it leaves when the connection ends, is refused or gives
// way, so the roster can hold no connection that has gone. Only the loop's thread uses it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace Quindle::Backend {

class Roster {
  struct Household;

 public:
  // Says that the roster has dropped a place against its connection's will: it gave way to a newcomer, or its refusal
  // was cut short to make room for another. Called once the place has left.
  using Notice = std::function<void()>;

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
    // When it joined: the oldest gives way first.
    std::uint64_t m_serial = 0;
    Household* m_household = nullptr;
    bool m_busy = false;
    std::map<std::uint64_t, Place*>::iterator m_giver;
    std::list<Place*>::iterator m_idle;
    bool m_isIdle = false;
    std::list<Place*>::iterator m_refusing;
  };

  // At most `refusals` connections are being refused at once; the oldest refusal is cut short for a new one.
  explicit Roster(int refusals) : m_maxRefusing(refusals) {}
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;

  int Members() const { return m_members; }
  int MembersOf(const std::string& household) const;
  int Refusing() const { return static_cast<int>(m_refusals.size()); }
  // The idle members: safe on every thread, for the front's counts.
  int Idle() const { return m_idleCount.load(std::memory_order_relaxed); }

  // Counts the place among the connections and in `household`'s; in none for an empty one, as for a connection that
  // speaks for many households until its request names one.
  void Join(Place& place, const std::string& household);
  // A member's requests now speak for another household.
  void MoveTo(Place& place, const std::string& household);
  // Waits for a request that has not begun: when every household holds one connection, the oldest such gives way.
  void SetIdle(Place& place, bool idle);
  // Its request is being handled, which cannot be undone: it does not give way meanwhile.
  void SetBusy(Place& place, bool busy);
  // Makes room for a newcomer of `household` when every place is taken: the oldest connection, in whatever phase,
  // of the largest household, if that has more than one connection more than the newcomer's; else, for a newcomer of
  // a household that holds none while every household holds one, the oldest idle connection. False when none gives
  // way.
  bool MakeWayFor(const std::string& household);
  // No longer a member: its connection is being refused, among the refusals.
  void Refuse(Place& place);
  void Leave(Place& place);

 private:
  struct Household {
    std::string key;
    int members = 0;
    // Those that may give way, oldest first.
    std::map<std::uint64_t, Place*> givers;
    std::set<std::pair<int, Household*>>::iterator ranked;
  };

  // None for an empty key.
  Household* HouseholdOf(const std::string& key);
  void Enter(Place& place, Household* household);
  void Exit(Place& place);
  void Unrank(Household& household);
  void Rank(Household& household);
  // Drops a place against its will, and tells its connection.
  void Cut(Place& place);

  const int m_maxRefusing;
  int m_members = 0;
  std::uint64_t m_serials = 0;
  std::unordered_map<std::string, Household> m_households;
  // The households that have a connection that may give way, by their number of connections.
  std::set<std::pair<int, Household*>> m_ranking;
  // Idle members, longest idle first; and the refusals, oldest first.
  std::list<Place*> m_idle;
  std::atomic<int> m_idleCount = 0;
  std::list<Place*> m_refusals;
};

}  // namespace Quindle::Backend
