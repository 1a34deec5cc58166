/*
 * Works out how far the list's content must move to bring this node into view, then starts a
 * routine that glides there.
 */
#include "core/widgets/screen/make_me_visible_in_scroll.h"

#include <algorithm>

#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace Quindle {

namespace {

constexpr float APPROACH_PER_SECOND = 5;
constexpr float CLOSE_ENOUGH = 20;

}  // namespace

ScrollView& MakeMeVisibleInScroll::List() {
  if (!scrollRect) scrollRect = GetNode().GetInParents<ScrollView>();
  return *scrollRect;
}

void MakeMeVisibleInScroll::SnapMe() {
  // Positions are read below, so pending layout has to be settled first.
  LayoutElement::SettleAll();
  const Node& view = List().GetNode();
  // A centred pivot would leave half of the node above the view.
  const Vec2 mark = onTop ? GetNode().WorldRect().max : GetNode().Position();
  // With the content at 0 and the mark at -900, this is 900. Centring in a view 600 high leaves
  // 600.
  float offset = view.WorldToLocal(List().Content().Position()).y - view.WorldToLocal(mark).y;
  if (!onTop) offset -= view.Size().y / 2;

  List().StopMovement();
  StopAllRoutines();
  // The outer max wins, so a negative MaxOffset still gives 0.
  StartRoutine(ScrollToNewPos({0, std::max(0.f, std::min(offset, List().MaxOffset()))}));
}

Routine MakeMeVisibleInScroll::ScrollToNewPos(Vec2 newPos) {
  const Ref<Node> content = List().Content();
  do {
    const float step = Time::Delta(GetNode().GetClock()) * APPROACH_PER_SECOND;
    // Covers a share of the remaining distance, a tenth in a frame of 0.02 seconds, so the glide
    // slows down until the last stretch is jumped.
    content->SetAnchoredPosition(Lerp(content->AnchoredPosition(), newPos, step));
    co_await EndOfFrame{};
  } while (glm::distance(content->AnchoredPosition(), newPos) > CLOSE_ENOUGH);
  content->SetAnchoredPosition(newPos);
}

}  // namespace Quindle
