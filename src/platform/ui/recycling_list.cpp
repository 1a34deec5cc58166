/*
 * Keeps a small pool of row nodes and moves them along as the list scrolls, binding each to the
 * index it now stands for. Show builds one row to learn the height of all, sizes the content from
 * it and scrolls to the start index. After that, OnLateUpdate binds what has come into view.
 */
#include "platform/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

namespace Quindle {

void RecyclingList::Show(int count, Layout rowLayout, Binder bind, int startIndex) {
  for (const Row& row : std::exchange(m_rows, {})) {
    if (row.node) row.node->SetActive(false).Destroy();
  }
  m_count = std::max(count, 0);
  m_rowLayout = std::move(rowLayout);
  m_bind = std::move(bind);
  m_rowHeight = m_count > 0 ? std::max(AddRow().node->Size().y, 1.f) : 0;
  // Ten rows have nine gaps between them, so one spacing comes off again.
  Content().SetSizeDelta({0, m_count > 0 ? m_count * (m_rowHeight + spacing) - spacing + 2 * endPadding : 0});
  ScrollToIndex(startIndex);
}

void RecyclingList::Refresh() {
  // No visible index is -1, so the rows all count as free and are bound anew.
  for (Row& row : m_rows) row.index = -1;
  BindVisibleRows();
}

void RecyclingList::ScrollToIndex(int index) {
  SetOffset(index * (m_rowHeight + spacing));
  BindVisibleRows();
}

void RecyclingList::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  BindVisibleRows();
}

RecyclingList::Row& RecyclingList::AddRow() {
  Node& node = Node::Build("Row", &Content(), [this](Node& row) {
    row.SetAnchors({0, 1}, {1, 1});
    m_rowLayout(row);
  });
  return m_rows.emplace_back(node);
}

// With a pitch of 116, an endPadding of 16, an offset of 248 and a viewport 500 high, first is 232
// / 116 = 2 and end is 732 / 116 rounded up, 7: rows 2 to 6 are bound.
void RecyclingList::BindVisibleRows() {
  if (m_count == 0) return;
  const float pitch = m_rowHeight + spacing;
  const int first = std::max(0, static_cast<int>((Offset() - endPadding) / pitch));
  const int end = std::min(m_count, static_cast<int>(std::ceil((Offset() - endPadding + GetNode().Size().y) / pitch)));
  const auto isFree = [first, end](const Row& row) { return row.index < first || row.index >= end; };

  for (int index = first; index < end; ++index) {
    if (std::ranges::find(m_rows, index, &Row::index) != m_rows.end()) continue;
    const auto free = std::ranges::find_if(m_rows, isFree);
    Row& row = free != m_rows.end() ? *free : AddRow();
    row.index = index;
    Node& node = *row.node;
    const float top = Content().LocalRect().max.y - endPadding - index * pitch;
    node.SetLocalPosition({node.LocalPosition().x, top - node.LocalRect().max.y}).SetActive(true);
    m_bind(node, index);
  }
  for (Row& row : m_rows) {
    if (!isFree(row)) continue;
    row.index = -1;
    row.node->SetActive(false);
  }
}

}  // namespace Quindle
