// An element of a column that unfolds while its toggle is on. Its node, which it masks, is as tall as the header
// plus as much of the body as shows; the body hangs below the header and is inactive while folded away.
#pragma once

#include "platform/animation/tween.h"
#include "platform/ui/layout.h"
#include "platform/ui/toggle.h"

namespace Quindle {

class Accordion : public LayoutElement {
 public:
  Accordion(Ref<Toggle> toggle, Ref<Node> body, float headerHeight);

  Toggle& GetToggle() const { return *m_toggle; }

  void Arrange() override;

 private:
  void Unfold(bool open);

  Ref<Toggle> m_toggle;
  Ref<Node> m_body;
  float m_headerHeight;
  float m_openness;
  Tween m_unfolding;
};

}  // namespace Quindle
