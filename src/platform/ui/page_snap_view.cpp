/*
 * Adds paging to a horizontal scroll view. Swipes and GoToPage both end in Choose, which sets the
 * current page and starts the glide; OnLateUpdate then keeps places, offset and visibility in line
 * with it. Page numbers are the child indices of the content.
 */
#include "platform/ui/page_snap_view.h"

#include <algorithm>
#include <cmath>

namespace Quindle {
namespace {

// A swipe turns the page if it would pass the middle within this time.
constexpr float FLICK_SECONDS = 0.3f;

}  // namespace

PageSnapView::PageSnapView() : ScrollView(Axis::Horizontal) {}

Node& PageSnapView::AddPage(std::string name) {
  Node& page = Content().AddChild(std::move(name));
  page.SetAnchors({0, 0}, {0, 1}).SetActive(PageCount() - 1 == m_current);
  PlacePages();
  return page;
}

void PageSnapView::GoToPage(int page, bool animated) {
  page = std::clamp(page, 0, std::max(0, PageCount() - 1));
  if (page == m_current && animated) return;
  m_leaving = animated ? m_current : -1;
  // Going from page 1 to 5, page 1 borrows place 4 and the offset jumps there with it, so the
  // slide covers a single width.
  m_leavingPlace = page > m_current ? page - 1 : page + 1;
  PlacePages();
  SetOffset((animated ? m_leavingPlace : page) * PageWidth());
  Choose(page);
}

void PageSnapView::OnDrag(Vec2 point, Vec2 movement) {
  m_leaving = -1;
  ScrollView::OnDrag(point, movement);
}

void PageSnapView::OnDragEnd() {
  ScrollView::OnDragEnd();
  // With a width of 300, an offset of 330 and a velocity of 500, (330 + 150) / 300 is 1.6, which
  // rounds to page 2. The clamp below limits a swipe to one page.
  const int aimedAt = static_cast<int>(std::round((Offset() + Velocity() * FLICK_SECONDS) / PageWidth()));
  Choose(std::clamp(aimedAt, std::max(0, m_current - 1), std::min(PageCount() - 1, m_current + 1)));
}

// Glides even if the page is unchanged, which brings a short swipe back.
void PageSnapView::Choose(int page) {
  const bool changed = std::exchange(m_current, page) != page;
  GlideTo(page * PageWidth());
  ShowVisiblePages();
  if (changed) onPageChanged.Raise(page);
}

void PageSnapView::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  if (!IsMoving()) m_leaving = -1;
  PlacePages();
  // Keeps the current page in place when the view's width changes at rest.
  if (!IsMoving() && Offset() != m_current * PageWidth()) SetOffset(m_current * PageWidth());
  ShowVisiblePages();
}

void PageSnapView::PlacePages() {
  const float width = PageWidth();
  if (Content().SizeDelta().x != width * PageCount()) Content().SetSizeDelta({width * PageCount(), 0});
  for (int i = 0; i < PageCount(); ++i) {
    Node& page = Content().Child(i);
    if (page.SizeDelta().x != width) page.SetSizeDelta({width, 0});
    page.SetAnchoredPosition({((i == m_leaving ? m_leavingPlace : i) + 0.5f) * width, 0});
  }
}

void PageSnapView::ShowVisiblePages() {
  for (int i = 0; i < PageCount(); ++i) {
    // At rest a neighbour is exactly one width away; the 1 also hides slivers thinner than a unit.
    const bool shows = m_leaving >= 0 ? i == m_leaving : std::abs(i * PageWidth() - Offset()) < PageWidth() - 1;
    Content().Child(i).SetActive(i == m_current || shows);
  }
}

bool IsAtRestInViews(const Node& node) {
  for (const Node* inner = &node; inner->Parent(); inner = inner->Parent()) {
    const Node& above = *inner->Parent();
    const auto view = above.Get<ScrollView>();
    if (view && view->IsMoving()) return false;
    const auto pages = above.Parent() ? above.Parent()->Get<PageSnapView>() : nullptr;
    // The node's ancestor directly under the content is its page, so its sibling index is the page
    // number.
    if (pages && &above == &pages->Content() && inner->SiblingIndex() != pages->CurrentPage()) return false;
  }
  return true;
}

}  // namespace Quindle
