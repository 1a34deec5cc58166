// A widget that is on or off, and the group that lets only one of several be on. Setting a toggle from code raises
// its events as a tap does; setting it to the state that it has raises nothing.
#pragma once

#include <vector>

#include "platform/ui/pressable.h"

namespace Quindle {

class Toggle;

class ToggleGroup : public Component {
 public:
  // None while every toggle is off.
  Ref<Toggle> ActiveToggle() const;

  // Whether a tap on the toggle that is on turns it off.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> m_toggles;
};

class Toggle : public Pressable {
 public:
  explicit Toggle(bool on = false) : m_on(on) {}

  bool IsOn() const { return m_on; }
  // In a group, the others go off, and say so, first.
  void SetOn(bool on) { Set(on, true); }
  // Changes the looks, but does not raise onValueChanged.
  void SetOnSilently(bool on) { Set(on, false); }

  Ref<ToggleGroup> Group() const { return m_group; }
  void SetGroup(Ref<ToggleGroup> group);

  // Keeps the node active exactly while the toggle is on, or off.
  Toggle& ShowWhileOn(Ref<Node> node) { return Show(std::move(node), true); }
  Toggle& ShowWhileOff(Ref<Node> node) { return Show(std::move(node), false); }

  // For the looks: raised first, at silent changes too.
  Event<bool> onValueChangedBuiltIn;
  Event<bool> onValueChanged;

 private:
  void Activate() override;
  void Set(bool on, bool announce);
  Toggle& Show(Ref<Node> node, bool whileOn);

  bool m_on;
  Ref<ToggleGroup> m_group;
};

}  // namespace Quindle
