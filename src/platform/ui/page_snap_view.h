// Pages side by side, each the size of the view, that slide and always come to rest on one. A page is active only
// while it is the current one or some of it shows.
#pragma once

#include "platform/ui/scroll_view.h"

namespace Quindle {

class PageSnapView : public ScrollView {
 public:
  PageSnapView();

  // The first page is the current one until told otherwise.
  Node& AddPage(std::string name);
  int PageCount() const { return Content().ChildCount(); }

  int CurrentPage() const { return m_current; }
  // Slides there from the neighbouring place, however far it is: the pages between are never shown.
  void GoToPage(int page, bool animated = true);

  void OnDrag(Vec2 point, Vec2 movement) override;
  void OnDragEnd() override;
  bool OnWheel(float) override { return false; }
  void OnLateUpdate() override;

  // As soon as the page is chosen, by a swipe or from code.
  Event<int> onPageChanged;

 private:
  float PageWidth() const { return GetNode().Size().x; }
  void Choose(int page);
  void PlacePages();
  void ShowVisiblePages();

  int m_current = 0;
  // During a slide, the page that is leaving and the place that it has borrowed.
  int m_leaving = -1;
  int m_leavingPlace = 0;
};

// Whether the node is still where it is shown: no view that holds it is moving, and it is on the current page of
// every page view that holds it.
bool IsAtRestInViews(const Node& node);

}  // namespace Quindle
