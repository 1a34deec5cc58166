/*
 * Switches toggles and keeps those of a group exclusive. Every change goes through Set, which
 * turns the others off before it raises the toggle's own events.
 */
#include "platform/ui/toggle.h"

namespace Quindle {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& toggle : m_toggles) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return {};
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (m_group) std::erase(m_group->m_toggles, this);
  m_group = std::move(group);
  if (!m_group) return;
  // Checked before this toggle joins the list, where ActiveToggle could find the toggle itself.
  if (m_on && m_group->ActiveToggle()) SetOn(false);
  std::erase(m_group->m_toggles, nullptr);
  m_group->m_toggles.emplace_back(this);
}

void Toggle::Activate() {
  if (!m_on || !m_group || m_group->allowSwitchOff) SetOn(!m_on);
}

void Toggle::Set(bool on, bool announce) {
  if (std::exchange(m_on, on) == on) return;
  if (on && m_group) {
    // Walks a copy, since listeners may change the group meanwhile; m_on is read anew in case one
    // has turned this toggle off.
    for (const Ref<Toggle>& other : std::vector(m_group->m_toggles)) {
      if (m_on && other && other != this) other->Set(false, announce);
    }
  }
  // A listener may have set this toggle again, and that change has been announced already.
  if (m_on == on) onValueChangedBuiltIn.Raise(on);
  if (m_on == on && announce) onValueChanged.Raise(on);
}

Toggle& Toggle::Show(Ref<Node> node, bool whileOn) {
  // Events tell only of changes, so the present state is applied here.
  node->SetActive(m_on == whileOn);
  onValueChangedBuiltIn.Add(*node, [node, whileOn](bool on) { node->SetActive(on == whileOn); });
  return *this;
}

}  // namespace Quindle
