/*
 * Advance takes the due transition, if there is one, and then moves the single playback that the
 * states share. Triggers, parameters and new transitions merely wake the animator and are judged
 * there, while Play and OnEnable enter a state at once. An empty m_current means that no state has
 * been entered, and it holds back the transitions.
 */
#include "platform/animation/animator.h"

#include <algorithm>

namespace Quindle {

Animator& Animator::AddState(Clip clip) {
  // Read first, because the order in which arguments are evaluated is unspecified and the clip
  // could be moved from before its name is read.
  std::string name = clip.Name();
  return AddState(std::move(name), std::move(clip));
}

Animator& Animator::AddState(std::string name, Clip clip) {
  // A replaced state keeps its place, so replacing the first one leaves the default as it is.
  if (const auto known = std::ranges::find(m_states, name, &State::name); known != m_states.end()) {
    known->clip = std::move(clip);
  } else {
    m_states.push_back({std::move(name), std::move(clip)});
  }
  // An animator added to a live node was enabled before it had a default state.
  if (ActiveAndEnabled() && m_current.empty()) Enter(m_states.front().name, 0);
  return *this;
}

Animator& Animator::AddTransition(Transition transition) {
  m_transitions.push_back(std::move(transition));
  if (ActiveAndEnabled()) Wake();
  return *this;
}

Animator& Animator::OnTrigger(std::string trigger, std::string to, std::string from) {
  return AddTransition({.from = std::move(from), .to = std::move(to), .trigger = std::move(trigger)});
}

Animator& Animator::AfterClip(std::string from, std::string to) {
  return AddTransition({.from = std::move(from), .to = std::move(to), .afterClip = true});
}

void Animator::SetTrigger(std::string_view name) {
  m_triggers.emplace(name);
  Wake();
}

void Animator::ResetTrigger(std::string_view name) { m_triggers.erase(std::string(name)); }

void Animator::SetInteger(std::string_view name, int value) {
  m_parameters[std::string(name)] = value;
  Wake();
}

int Animator::GetInteger(std::string_view name) const {
  // A parameter that was never set reads as 0, so a transition that asks for 0 holds from the
  // beginning.
  const auto found = m_parameters.find(name);
  return found == m_parameters.end() ? 0 : found->second;
}

bool Animator::HasParameter(std::string_view name) const {
  // Unused fields of a transition are empty and would match an empty name.
  return !name.empty() && std::ranges::any_of(m_transitions, [name](const Transition& transition) {
    return transition.trigger == name || transition.parameter == name;
  });
}

void Animator::Play(std::string_view state) { Enter(std::string(state), 0); }

const Clip* Animator::FindClip(std::string_view name) const {
  auto found = std::ranges::find(m_states, name, &State::name);
  if (found == m_states.end()) found = std::ranges::find(m_states, name, [](const State& s) { return s.clip.Name(); });
  return found == m_states.end() ? nullptr : &found->clip;
}

void Animator::OnEnable() {
  if (m_states.empty()) return;
  // Emptied so that Enter raises no stateExited. Only a copy still has a name here, the one
  // CopyLooksTo gave it.
  const std::string chosen = std::exchange(m_current, {});
  Enter(chosen.empty() ? m_states.front().name : chosen, 0);
  if (const auto time = std::exchange(m_resumeAt, std::nullopt)) m_playback.Seek(GetNode(), *time);
}

void Animator::OnDisable() {
  m_playback.Stop();
  m_triggers.clear();
  m_current.clear();
}

void Animator::CopyLooksTo(Node& copy) const {
  auto& animator = copy.Add<Animator>();
  for (const State& state : m_states) animator.m_states.push_back({state.name, state.clip.WithoutEvents()});
  animator.m_transitions = m_transitions;
  animator.m_parameters = m_parameters;
  // State and time are just noted here; OnEnable enters the one and seeks to the other. Pending
  // triggers are not carried over.
  animator.m_current = m_current;
  animator.m_resumeAt = StateTime();
  animator.SetSpeed(Speed());
}

bool Animator::Advance(float seconds) {
  if (const Transition* due = DueTransition()) {
    // A copy, since Enter raises events, and a handler that adds a transition may reallocate the
    // vector `due` points into.
    const Transition transition = *due;
    // Consumed before Enter, so a handler that sets the same trigger again is not undone.
    m_triggers.erase(transition.trigger);
    Enter(transition.to, transition.fade);
  }
  m_playback.Advance(GetNode(), seconds);
  // When the clip ends in this step, a transition that waits for it is due now and keeps the
  // animator awake to take it next frame.
  return m_playback.Playing() || DueTransition();
}

const Animator::Transition* Animator::DueTransition() const {
  if (m_current.empty()) return nullptr;
  const bool clipOver = !m_playback.Playing();
  const auto found = std::ranges::find_if(m_transitions, [&](const Transition& transition) {
    if (transition.afterClip && !clipOver) return false;
    if (!transition.trigger.empty() && !m_triggers.contains(transition.trigger)) return false;
    if (!transition.parameter.empty() && GetInteger(transition.parameter) != transition.equals) return false;
    // With no `from`, a parameter transition to "Idle" is due in states other than Idle, while a
    // triggered one may restart Idle too.
    if (!transition.from.empty()) return transition.from == m_current;
    // A parameter stays set, and would restart its state in every frame.
    return !transition.trigger.empty() || transition.to != m_current;
  });
  return found == m_transitions.end() ? nullptr : &*found;
}

void Animator::Enter(std::string state, float fade) {
  const Clip* found = FindClip(state);
  if (!found) return Log::Error("Missing animator state \"{}\" on {}", state, GetNode().Path());
  // Also a copy: a stateExited handler may add states and move the vector. The error return above
  // comes before any change, so the current state plays on.
  const Clip clip = *found;
  if (!m_current.empty()) stateExited.Raise(m_current);
  m_current = state;
  m_playback.Start(clip, GetNode(), fade);
  WakeFromNow();
  stateEntered.Raise(std::move(state));
}

}  // namespace Quindle
