/*
 * Builds the pieces that arrange children. Rows, columns and grids go through AddArranger, which
 * decides from the place which sides follow the content, while scrolling lists and foldout bodies
 * use StackChildren, whose height always does. A foldout joins the rest: a list row holding a
 * header with the toggle, a body column, and an accordion that links the two.
 */
#include "platform/kit/lists.h"

#include "platform/kit/buttons.h"
#include "platform/kit/surfaces.h"
#include "platform/kit/texts.h"

namespace Quindle::Kit {
namespace {

constexpr float ROW_MARGIN = 12;
constexpr float LIST_END_PADDING = 16;

template <class Arranger, class... Args>
Arranger& AddArranger(Parent parent, std::string_view name, const Place& place, Args... args) {
  Arranger& layout = Group(parent, name, place)->Add<Arranger>(args...);
  // Only a side without a size in `place` may follow the content; fitting the others would
  // override what the caller asked for.
  layout.fitWidth = place.LeavesOpen(0);
  layout.fitHeight = place.LeavesOpen(1);
  return layout;
}

// Only the height is fitted. The width comes from outside, as rows that stretch across the column
// need it to.
LinearLayout& StackChildren(Node& node, float spacing, Padding padding) {
  auto& column = node.Add<LinearLayout>(LinearLayout::Direction::Column, spacing);
  column.padding = padding;
  column.fitHeight = true;
  return column;
}

}  // namespace

Ref<LinearLayout> Row(Parent parent, std::string_view name, const Place& place, float spacing) {
  return AddArranger<LinearLayout>(parent, name, place, LinearLayout::Direction::Row, spacing);
}

Ref<LinearLayout> Column(Parent parent, std::string_view name, const Place& place, float spacing) {
  return AddArranger<LinearLayout>(parent, name, place, LinearLayout::Direction::Column, spacing);
}

Ref<GridLayout> Grid(Parent parent, std::string_view name, const Place& place, int columns, Vec2 cellSize,
                     Vec2 spacing) {
  return AddArranger<GridLayout>(parent, name, place, columns, cellSize, spacing);
}

Ref<ScrollView> ScrollList(Parent parent, std::string_view name, const Place& place, float spacing) {
  auto& list = Group(parent, name, place)->Add<ScrollView>();
  StackChildren(list.Content(), spacing, {.top = LIST_END_PADDING, .bottom = LIST_END_PADDING});
  return list;
}

Ref<RecyclingList> LongList(Parent parent, std::string_view name, const Place& place) {
  return Group(parent, name, place)->Add<RecyclingList>();
}

Ref<Image> ListRow(Parent list, std::string_view name, float height, Tone tone) {
  return ListRowOn(list->AddChild(std::string(name)), height, tone);
}

// Adds an image of its own, so give it a node without one. The band sets height and side margins;
// the list decides how far down the row goes.
Ref<Image> ListRowOn(Node& row, float height, Tone tone) {
  Put(row, TopBand(height, 0, ROW_MARGIN));
  return row.Add<Image>(ToneSprite("card", tone));
}

FoldoutParts Foldout(Parent list, std::string_view name, const Label& title, float headerHeight) {
  Node& row = ListRow(list, name, headerHeight)->GetNode();
  // The toggle sits on this child rather than on the row, so that taps on the open body do not
  // shut it.
  Node& header = *Group(row, "Header", TopBand(headerHeight));

  FoldoutParts parts;
  // The right margin of 140 clears the mark: a disc 84 wide, centred 76 from the edge, reaches 118
  // inwards.
  parts.title = Heading(header, "Label", Fill(40, 10, 140, 22), title, {.size = 52, .align = TextAlign::Left});
  // Both marks take the same spot; the toggle below shows one and hides the other, so they must
  // exist before it is set up.
  const auto mark = [&header](std::string_view markName, Tone tone, std::string_view arrow) {
    const Ref<Image> disc =
        Picture(header, markName, ToneSprite("round", tone), {.at = {-76, 4}, .size = {84, 84}, .anchor = Right});
    Picture(disc, "Icon", arrow, Fill(16));
    return Ref(disc->GetNode());
  };
  parts.expandMark = mark("Expand", Blue, "kit/down");
  parts.collapseMark = mark("Collapse", Gold, "kit/up");
  parts.toggle = header.Add<Toggle>().ShowWhileOff(parts.expandMark).ShowWhileOn(parts.collapseMark);
  ClickOnTap(*parts.toggle);

  // Starts with no height and grows with its children, so callers can fill it after this function
  // returns.
  parts.body = Group(row, "Body", TopBand(0, 0, ROW_MARGIN));
  StackChildren(*parts.body, 16, {.bottom = 40});
  // Comes last because it needs both the toggle and the body. It also gets the header's height,
  // which is all that a shut row shows.
  parts.accordion = row.Add<Accordion>(parts.toggle, parts.body, headerHeight);
  return parts;
}

}  // namespace Quindle::Kit
