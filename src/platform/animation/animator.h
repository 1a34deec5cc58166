// A state machine whose states are clips, on the node's clock.
//
//   node.Add<Animator>()
//       .AddState(Clip("Idle"))  // the first state is the default
//       .AddState(Clip("Jump").Y("Body", {{0, 0}, {0.2f, 40}, {0.4f, 0}}))
//       .OnTrigger("Jump", "Jump")
//       .AfterClip("Jump", "Idle");
//
// Each activation clears the triggers and restarts the default state. A trigger stays set until a transition consumes
// it. At most one transition is taken a frame: the first, in the order of adding, whose conditions all hold. A state
// leaves untouched what its clip has no track for.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/playback.h"
#include "platform/base/event.h"

namespace Quindle {

class Animator : public Animated {
 public:
  struct Transition {
    // Empty: from any state, the target itself included.
    std::string from;
    std::string to;
    std::string trigger;
    // A bool (0 or 1) or int parameter, and the value that it must have.
    std::string parameter;
    int equals = 1;
    // Only once the state's clip has ended.
    bool afterClip = false;
    float fade = 0;
  };

  // The state takes the clip's name, and replaces one of that name.
  Animator& AddState(Clip clip);
  Animator& AddState(std::string name, Clip clip);
  Animator& AddTransition(Transition transition);
  Animator& OnTrigger(std::string trigger, std::string to, std::string from = {});
  Animator& AfterClip(std::string from, std::string to);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Whether any transition looks at a trigger or parameter of that name.
  bool HasParameter(std::string_view name) const;

  // Enters the state now, from its start. An unknown name is logged as an error.
  void Play(std::string_view state);
  bool HasState(std::string_view state) const { return FindClip(state) != nullptr; }
  // By state name or clip name; null when there is none.
  const Clip* FindClip(std::string_view name) const;
  // Empty before the first activation.
  const std::string& CurrentState() const { return m_current; }
  bool IsIn(std::string_view state) const { return m_current == state; }
  float StateTime() const { return m_playback.Time(); }
  bool ClipEnded() const { return !m_playback.Playing(); }

  // With the state's name.
  Event<std::string> stateEntered;
  Event<std::string> stateExited;

  void OnEnable() override;
  void OnDisable() override;
  void CopyLooksTo(Node& copy) const override;

 private:
  struct State {
    std::string name;
    Clip clip;
  };

  bool Advance(float seconds) override;
  const Transition* DueTransition() const;
  void Enter(std::string state, float fade);

  std::vector<State> m_states;
  std::vector<Transition> m_transitions;
  std::set<std::string, std::less<>> m_triggers;
  std::map<std::string, int, std::less<>> m_parameters;
  std::string m_current;
  Playback m_playback;
  // A copy starts where its original was.
  std::optional<float> m_resumeAt;
};

}  // namespace Quindle
