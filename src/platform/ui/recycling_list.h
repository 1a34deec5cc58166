// A vertical list of any length whose rows are all as tall as the first. Only the rows in view exist; a row that
// scrolls out is bound again to one that scrolls in.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/scroll_view.h"

namespace Quindle {

class RecyclingList : public ScrollView {
 public:
  using Binder = std::function<void(Node& row, int index)>;

  // Replaces what the list showed. The layout builds a row in the node that it is given, which is as wide as the
  // list, and sets that node's height. The binder must set everything that differs between rows.
  void Show(int count, Layout rowLayout, Binder bind, int startIndex = 0);
  // Binds the rows in view again.
  void Refresh();
  void ScrollToIndex(int index);
  int Count() const { return m_count; }

  void OnLateUpdate() override;

  // Read by Show.
  float spacing = 16;
  float endPadding = 16;

 private:
  struct Row {
    Ref<Node> node;
    int index = -1;
  };

  Row& AddRow();
  void BindVisibleRows();

  Layout m_rowLayout;
  Binder m_bind;
  std::vector<Row> m_rows;
  int m_count = 0;
  float m_rowHeight = 0;
};

}  // namespace Quindle
