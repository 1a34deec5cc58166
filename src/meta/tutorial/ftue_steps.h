// The kinds of step in the meta tutorial. Each lives on a node of its own, shows its part on the runner's layers, and
// at its end undoes that and moves the runner on.
#pragma once

#include <optional>

#include "core/config/records/ftue_script_data.h"
#include "platform/scene/node.h"

namespace Quindle {

class TypingTextEffect;

// Shows a node above the dark layer while it exists. Only the node's sorting changes: it keeps its place in the tree.
class Lifted {
 public:
  explicit Lifted(Node& node);
  Lifted(const Lifted&) = delete;
  Lifted& operator=(const Lifted&) = delete;
  ~Lifted();

 private:
  Ref<Node> m_node;
  std::optional<Layer> m_layer;
  std::optional<int> m_order;
};

class FtueStep : public Component {
 public:
  virtual void OnStepInit(const FTUEStepData& data) = 0;
  virtual void OnStepOver() { NextStep(); }

 protected:
  // After `waitTime`.
  void NextStep();

  float waitTime = 0;
};

// Data: position ("Top", "Middle" or "Bottom"), text id, node to highlight, whether a copy of it, seconds to wait.
class FtueNarration : public FtueStep {
 public:
  void OnStepInit(const FTUEStepData& data) override;
  void OnStepOver() override;
  void OnLateUpdate() override;

 private:
  std::optional<Lifted> objToHighlight;
  Ref<Node> highlightedObject;
  Ref<Node> characterPanel;
  Ref<TypingTextEffect> m_typing;
  // The press that hurries the typing must not also end the step.
  bool m_readBeforePress = false;
};

// Data: node to click, seconds to wait, the pointer's turn (a flag to flip it, or degrees), whether to cover the node
// with a dummy button. It points only while the node can be tapped where it rests, checked every frame, and leaves the
// player free while it cannot. A node that does not come within its patience is given up.
class FtueOnButtonClick : public FtueStep {
 public:
  void OnStepInit(const FTUEStepData& data) override;
  void OnStepOver() override;
  void OnLateUpdate() override;

 private:
  Routine Guard();
  // Where on the screen it is tapped, while a tap gets to it as the player sees it.
  std::optional<Vec2> ReachablePoint(Node& target);
  void Point(Node& target);
  // The arrow's tip on the edge of the node that faces it, however large the node.
  void PlacePointer();
  void StopPointing();
  void ListenTo(Node& target);
  void CoverWithDummy(Node& target);
  void GiveUp();

  std::string m_name;
  float m_opacity = 0;
  // Degrees; see TurnAt.
  float m_turn = 0;
  bool m_dummy = false;
  bool m_over = false;
  // The node it points at, while it does; it stops pointing when that node goes.
  Ref<Node> objToSelect;
  bool m_pointing = false;
  std::optional<Lifted> m_lifted;
  // The cross of the popup that holds the node, which closes it as ever.
  std::optional<Lifted> m_liftedClose;
  // Where the node was at the end of the last frame, while it could be tapped.
  Ref<const Node> m_seen;
  std::optional<Vec2> m_seenAt;
  double m_lastFound = 0;
};

// Data: seconds.
class FtueWait : public FtueStep {
 public:
  void OnStepInit(const FTUEStepData& data) override;
};

// Data: popup kind, seconds. It only waits; opening the popup is up to the step before it.
class FtueWaitForOpen : public FtueStep {
 public:
  void OnStepInit(const FTUEStepData& data) override;
};

// Data: popup kind.
class FtueWaitForClose : public FtueStep {
 public:
  void OnStepInit(const FTUEStepData& data) override;

 private:
  Routine AwaitClose(std::string popup);
};

class FtueGetName : public FtueStep {
 public:
  void OnStepInit(const FTUEStepData& data) override;
  void OnStepOver() override;
};

// Never ends: the won level completes its stage.
class FtueLevelComplete : public FtueStep {
 public:
  void OnStepInit(const FTUEStepData& data) override;
};

}  // namespace Quindle
