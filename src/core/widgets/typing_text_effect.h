// Types a text into its node's text widget, one character a frame. A press shows the rest at once.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace Quindle {

class TypingTextEffect : public Component {
 public:
  // On an inactive node, typing begins at the activation.
  void SetText(std::string txt);
  bool IsTypingCompleted() const { return m_typingCompleted; }

  void OnEnable() override;
  void OnUpdate() override;

 private:
  Routine Type(std::string text);

  // Waiting for the activation.
  std::string m_txt;
  // Being typed.
  std::string m_tempTxt;
  std::size_t count = 0;
  bool m_typingCompleted = false;
};

}  // namespace Quindle
