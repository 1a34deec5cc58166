// Behaviour attached to a node, which owns it. Make one with Node::Add; hold one with Ref.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace Quindle {

class Node;

class Component : public Object {
 public:
  // Valid from the constructor on.
  Node& GetNode() const { return *m_node; }

  // A disabled component gets no start, update or drawing; its routines go on.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const { return m_live; }
  // Removes this component alone at the end of the frame. To remove its node: GetNode().Destroy().
  void DestroyComponent();

  // Runs the routine at once up to its first wait. On an inactive node nothing happens.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // Calls back after a delay on the node's clock. It survives StopAllRoutines and deactivation, but not destruction.
  void CallLater(float seconds, std::function<void()> callback);

  // Inside instantiation (once the whole template is built), or at the first activation.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Deferred: once, before the first update and before the node is first drawn, in creation order.
  virtual void OnStart() {}
  // A component that overrides none of these three costs nothing in a frame.
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedStep() {}
  // Only if OnCreate ran. Handles to the dying subtree are still good here.
  virtual void OnDestroy() {}

  // These reach every active and enabled component, in creation order.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  virtual void OnLowMemory() {}

  // For Node::CopyLooks: a component that shows something adds its like, in its present state, to the copy.
  virtual void CopyLooksTo(Node& /*copy*/) const {}

 protected:
  Component();

 private:
  friend class Node;
  friend class World;
  friend class RoutineScheduler;

  Node* m_node;
  std::uint64_t m_serial = 0;
  // Routines started under an earlier number are dead.
  std::uint32_t m_routineEpoch = 0;
  std::uint8_t m_frameHooks = 0;
  std::uint8_t m_listedHooks = 0;
  bool m_enabled = true;
  bool m_created = false;
  bool m_started = false;
  bool m_live = false;
  bool m_destroyed = false;
};

}  // namespace Quindle
