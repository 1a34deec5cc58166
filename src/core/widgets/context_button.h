// One action that floats beside a list's row, until the next tap anywhere.
#pragma once

#include <functional>

#include "platform/kit/label.h"
#include "platform/scene/node.h"

namespace Quindle {

class ContextButton : public Component {
 public:
  // Makes a hidden one with the kit's looks.
  static ContextButton& Create(Node& parent, std::string name, const Kit::Label& label);

  // At a position in the world.
  void Show(Vec2 pos, std::function<void()> callback);
  void Close() { GetNode().SetActive(false); }
  void BtnDelegate();

  void OnCreate() override;
  void OnUpdate() override;

  // Used in the upper and in the lower half of the screen.
  Ref<Node> topNodePanel;
  Ref<Node> bottomNodePanel;

 private:
  std::function<void()> m_callback;
  std::int64_t m_shownInFrame = -1;
};

}  // namespace Quindle
