// The owner of every node, and the keeper of the rules for when hooks run. Internal to the scene folder; the Engine
// owns it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/routine_scheduler.h"

namespace Quindle {

class World {
 public:
  static constexpr int KEPT_ALIVE = -1;

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Throws when there is no Engine.
  static World& Get();

  Node& CreateNode(std::string name, Node* parent);
  // Holds back the hooks of every root that `build` creates until it has returned.
  void BuildRoots(int scene, const std::function<void()>& build);
  // Lets the hooks of these subtrees run.
  void FinishConstruction(const std::vector<Node*>& nodes);
  // Brings the subtree's activity, and so its hooks, in line with its flags.
  void Refresh(Node& node);
  void Register(Component& component);
  // Runs whichever of create, enable and disable the component is due.
  void Settle(Component& component);

  void Doom(Node& node, float delay);
  void Doom(Component& component);
  void DestroyDoomed();
  void DestroyScene(int scene);
  static int SceneOf(const Node& node);

  void RunStarts();
  void RunFixedStep() { RunFrameHook(Node::FIXED_STEP, &Component::OnFixedStep); }
  void RunUpdates() { RunFrameHook(Node::UPDATE, &Component::OnUpdate); }
  void RunLateUpdates() { RunFrameHook(Node::LATE_UPDATE, &Component::OnLateUpdate); }
  void Broadcast(const std::function<void(Component&)>& hook);
  std::vector<Component*> ComponentsOnActiveNodes() const;

  RoutineScheduler routines;
  std::vector<Node*> roots;
  int activeScene = 0;

 private:
  struct DelayedDoom {
    Ref<Node> node;
    double at;
  };

  static void SortByCreation(std::vector<Component*>& components);
  static void UpdateActivity(Node& node, std::vector<Component*>& changed);
  static void NotifyDestroy(Component& component);
  static void Free(Node& node);
  void ListFrameHooks(Component& component);
  void RunFrameHook(Node::FrameHook kind, void (Component::*hook)());
  void DestroyNow(const std::vector<Node*>& nodes);

  std::uint64_t m_nextSerial = 1;
  std::vector<Ref<Component>> m_awaitingStart;
  // One list for each kind of frame hook, in the order of enabling.
  std::array<std::vector<Ref<Component>>, 3> m_frameHooks;
  std::vector<Ref<Node>> m_doomedNodes;
  std::vector<Ref<Component>> m_doomedComponents;
  std::vector<DelayedDoom> m_delayedDooms;
  std::vector<Node*>* m_heldRoots = nullptr;
};

}  // namespace Quindle
