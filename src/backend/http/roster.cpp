/*
 * Files each connection's place in at most one list, the owing, the resting or the refusals, and
 * keeps the counts of members and households in step. Join and Enter file a member by its phase,
 * and Leave takes a place out of whatever holds it. MakeWay and Refuse drop other places through
 * Cut. The phase tells which stored iterator is valid, so an entry is erased before its phase
 * changes.
 */
#include "backend/http/roster.h"

#include <utility>

namespace Quindle::Backend {

const std::string& Roster::Place::HouseholdKey() const {
  static const std::string none;
  return m_household ? m_household->key : none;
}

int Roster::MembersOf(const std::string& household) const {
  const auto found = m_households.find(household);
  return found == m_households.end() ? 0 : found->second.members;
}

void Roster::Join(Place& place, const std::string& household, Clock::time_point due) {
  // Out of any earlier state first, so that joining twice counts once; this also leaves the phase
  // Working, so Enter below finds nothing to unlist.
  Leave(place);
  place.m_state = Place::State::Member;
  place.m_wasCut = false;
  ++m_members;
  if (Household* joined = HouseholdOf(household)) {
    place.m_household = joined;
    ++joined->members;
  }
  Enter(place, Phase::Owing, due, true);
}

void Roster::MoveTo(Place& place, const std::string& household) {
  if (!place.Member() || place.HouseholdKey() == household) return;
  if (Household* left = std::exchange(place.m_household, nullptr); left && --left->members == 0) {
    m_households.erase(left->key);
  }
  if (Household* joined = HouseholdOf(household)) {
    place.m_household = joined;
    ++joined->members;
  }
}

void Roster::Enter(Place& place, Phase phase, Clock::time_point due, bool waiting) {
  if (!place.Member()) return;
  Unlist(place);
  place.m_phase = phase;
  place.m_due = due;
  if (place.m_waiting != waiting) {
    place.m_waiting = waiting;
    m_waiting += waiting ? 1 : -1;
    m_idleCount.store(m_waiting, std::memory_order_relaxed);
  }
  List(place);
}

bool Roster::MakeWay() {
  // A connection that speaks for no household yet, as a proxy's does until its request names one, gives way for none.
  for (const auto& [due, owing] : m_owing) {
    if (owing->m_household) {
      // This erases the entry that the loop stands on, so the walk must end here.
      Cut(*owing);
      return true;
    }
  }
  for (Place* resting : m_resting) {
    if (resting->m_household) {
      Cut(*resting);
      return true;
    }
  }
  return false;
}

void Roster::Refuse(Place& place) {
  Leave(place);
  place.m_wasCut = false;
  // The place itself has left already, so it is never the one cut. With a maximum of 2 and two
  // held, the oldest goes and the newcomer makes two again.
  if (!m_refusals.empty() && static_cast<int>(m_refusals.size()) >= m_maxRefusing) Cut(*m_refusals.front());
  place.m_state = Place::State::Refusing;
  place.m_refusing = m_refusals.insert(m_refusals.end(), &place);
}

void Roster::Leave(Place& place) {
  if (place.m_state == Place::State::Member) {
    Exit(place);
    --m_members;
  } else if (place.m_state == Place::State::Refusing) {
    m_refusals.erase(place.m_refusing);
  }
  place.m_state = Place::State::Out;
}

Roster::Household* Roster::HouseholdOf(const std::string& key) {
  if (key.empty()) return nullptr;
  // Elements of an unordered_map stay put when it grows, so places may point to their household
  // until its last member leaves.
  const auto [found, made] = m_households.try_emplace(key);
  if (made) found->second.key = key;
  return &found->second;
}

void Roster::Unlist(Place& place) {
  if (place.m_phase == Phase::Owing) {
    m_owing.erase(place.m_owing);
  } else if (place.m_phase == Phase::Resting) {
    m_resting.erase(place.m_resting);
  }
  place.m_phase = Phase::Working;
}

void Roster::List(Place& place) {
  if (place.m_phase == Phase::Owing) {
    place.m_owing = m_owing.emplace(place.m_due, &place);
  } else if (place.m_phase == Phase::Resting) {
    place.m_resting = m_resting.insert(m_resting.end(), &place);
  }
}

void Roster::Exit(Place& place) {
  Unlist(place);
  if (place.m_waiting) {
    place.m_waiting = false;
    m_idleCount.store(--m_waiting, std::memory_order_relaxed);
  }
  if (Household* household = std::exchange(place.m_household, nullptr); household && --household->members == 0) {
    m_households.erase(household->key);
  }
}

void Roster::Cut(Place& place) {
  // The notice comes last, so that it finds the place out and marked as cut.
  Leave(place);
  place.m_wasCut = true;
  if (place.m_cut) place.m_cut();
}

}  // namespace Quindle::Backend
