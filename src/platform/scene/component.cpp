/*
 * Binds each component to its node during construction and passes later changes of its state to
 * the World. The node travels in a file-wide pointer, so constructors of derived classes need no
 * node argument.
 */
#include "platform/scene/component.h"

#include <stdexcept>

#include "platform/animation/tween.h"
#include "platform/scene/world.h"

namespace Quindle {
namespace {

Node* constructingFor = nullptr;

}  // namespace

// Remembers the previous node, so a constructor that itself adds a component elsewhere gets its
// own node back afterwards.
Node::Constructing::Constructing(Node& node) : outer(std::exchange(constructingFor, &node)) {}

Node::Constructing::~Constructing() { constructingFor = outer; }

Component::Component() : m_node(constructingFor) {
  if (!m_node) throw std::logic_error("A component is made with Node::Add");
}

void Component::SetEnabled(bool enabled) {
  // Before creation the flag is merely stored; afterwards only a real change reaches the World.
  if (std::exchange(m_enabled, enabled) != enabled && m_created) World::Get().Settle(*this);
}

void Component::DestroyComponent() { World::Get().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_node->ActiveInHierarchy() || m_destroyed) return {};
  return World::Get().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { ++m_routineEpoch; }

void Component::CallLater(float seconds, std::function<void()> callback) {
  Tween::DelayedCall(*this, seconds, std::move(callback));
}

}  // namespace Quindle
