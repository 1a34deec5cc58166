#include "backend/http/roster.h"

namespace Quindle::Backend {

const std::string& Roster::Place::HouseholdKey() const {
  static const std::string none;
  return m_household ? m_household->key : none;
}

int Roster::MembersOf(const std::string& household) const {
  const auto found = m_households.find(household);
  return found == m_households.end() ? 0 : found->second.members;
}

void Roster::Join(Place& place, const std::string& household) {
  Leave(place);
  place.m_state = Place::State::Member;
  place.m_wasCut = false;
  place.m_serial = ++m_serials;
  place.m_busy = false;
  ++m_members;
  Enter(place, HouseholdOf(household));
}

void Roster::MoveTo(Place& place, const std::string& household) {
  if (!place.Member() || place.HouseholdKey() == household) return;
  const bool idle = place.m_isIdle;
  Exit(place);
  Enter(place, HouseholdOf(household));
  SetIdle(place, idle);
}

void Roster::SetIdle(Place& place, bool idle) {
  if (!place.Member() || !place.m_household || place.m_isIdle == idle) return;
  if (idle) {
    place.m_idle = m_idle.insert(m_idle.end(), &place);
  } else {
    m_idle.erase(place.m_idle);
  }
  place.m_isIdle = idle;
  m_idleCount.store(static_cast<int>(m_idle.size()), std::memory_order_relaxed);
}

void Roster::SetBusy(Place& place, bool busy) {
  if (!place.Member() || place.m_busy == busy) return;
  place.m_busy = busy;
  Household* household = place.m_household;
  if (!household) return;
  Unrank(*household);
  if (busy) {
    household->givers.erase(place.m_giver);
  } else {
    place.m_giver = household->givers.emplace(place.m_serial, &place).first;
  }
  Rank(*household);
}

bool Roster::MakeWayFor(const std::string& household) {
  const int own = MembersOf(household);
  Place* giver = nullptr;
  if (!m_ranking.empty() && m_ranking.rbegin()->first > own + 1) {
    giver = m_ranking.rbegin()->second->givers.begin()->second;
  } else if (own == 0 && !m_idle.empty()) {
    // No household has more than one connection that may give way.
    giver = m_idle.front();
  }
  if (!giver) return false;
  Cut(*giver);
  return true;
}

void Roster::Refuse(Place& place) {
  Leave(place);
  place.m_wasCut = false;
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
  const auto [found, made] = m_households.try_emplace(key);
  if (made) found->second.key = key;
  return &found->second;
}

void Roster::Enter(Place& place, Household* household) {
  place.m_household = household;
  if (!household) return;
  Unrank(*household);
  ++household->members;
  if (!place.m_busy) place.m_giver = household->givers.emplace(place.m_serial, &place).first;
  Rank(*household);
}

void Roster::Exit(Place& place) {
  SetIdle(place, false);
  Household* household = std::exchange(place.m_household, nullptr);
  if (!household) return;
  Unrank(*household);
  if (!place.m_busy) household->givers.erase(place.m_giver);
  if (--household->members == 0) {
    m_households.erase(household->key);
    return;
  }
  Rank(*household);
}

void Roster::Unrank(Household& household) {
  if (!household.givers.empty()) m_ranking.erase(household.ranked);
}

void Roster::Rank(Household& household) {
  if (!household.givers.empty()) household.ranked = m_ranking.emplace(household.members, &household).first;
}

void Roster::Cut(Place& place) {
  Leave(place);
  place.m_wasCut = true;
  if (place.m_cut) place.m_cut();
}

}  // namespace Quindle::Backend
