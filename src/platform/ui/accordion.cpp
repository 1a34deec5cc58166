/*
 * Moves m_openness between 0 and 1 when the toggle changes; each step invalidates the layout, and
 * Arrange turns the value into a height.
 */
#include "platform/ui/accordion.h"

#include "platform/render/graphic.h"

namespace Quindle {
namespace {

constexpr float UNFOLD_SECONDS = 0.25f;

}  // namespace

Accordion::Accordion(Ref<Toggle> toggle, Ref<Node> body, float headerHeight)
    : m_toggle(std::move(toggle)), m_body(std::move(body)), m_headerHeight(headerHeight), m_openness(m_toggle->IsOn()) {
  GetNode().Add<ClipRect>();
  m_body->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -headerHeight});
  m_body->SetActive(m_toggle->IsOn());
  m_toggle->onValueChangedBuiltIn.Add(*this, &Accordion::Unfold);
}

// With a header of 40, a body of 200 and an openness of 0.5, the height is 140.
void Accordion::Arrange() { Resize(GetNode(), {GetNode().Size().x, m_headerHeight + m_body->Size().y * m_openness}); }

void Accordion::Unfold(bool open) {
  const auto show = [this](float openness) {
    m_openness = openness;
    Node::InvalidateLayout();
  };
  // Needed for folding away too, as the body shows until OnComplete switches it off.
  m_body->SetActive(true);
  m_unfolding.Cancel();
  // Starts from the present openness, so a change midway does not jump.
  m_unfolding = Tween::Value(*this, m_openness, open, UNFOLD_SECONDS, show)
                    .SetEase(Ease::OutCubic)
                    .SetClock(Clock::Real)
                    .OnComplete([this, open] { m_body->SetActive(open); });
}

}  // namespace Quindle
