// A passing factor on a node's scale. When something else sets the scale meanwhile, that becomes the new base, so
// a squash or a punch never leaves a node at a stale size.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class ScaleOverlay {
 public:
  float Factor() const { return m_factor; }

  void Apply(Node& node, float factor) {
    if (node.LocalScale() != m_base * m_factor) m_base = node.LocalScale();
    m_factor = factor;
    node.SetLocalScale(m_base * m_factor);
  }

 private:
  Vec2 m_base{1};
  float m_factor = 1;
};

}  // namespace Quindle
