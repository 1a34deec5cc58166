// Pieces that arrange their children. A child of one of these needs a size but no position; one that
// is stretched across the direction of the layout (as list rows are) follows its width or height.
#pragma once

#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/accordion.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_view.h"

namespace Quindle::Kit {

// The active children side by side, one under the other, or in cells; centred. A side that `place`
// leaves open follows the content.
Ref<LinearLayout> Row(Parent parent, std::string_view name, const Place& place = {}, float spacing = 24);
Ref<LinearLayout> Column(Parent parent, std::string_view name, const Place& place = {}, float spacing = 24);
Ref<GridLayout> Grid(Parent parent, std::string_view name, const Place& place, int columns, Vec2 cellSize,
                     Vec2 spacing = {24, 24});

// A masked column that scrolls. Put the rows under `list->Content()`.
Ref<ScrollView> ScrollList(Parent parent, std::string_view name, const Place& place, float spacing = 16);

// The same for hundreds of rows of one height, of which only the visible ones exist.
Ref<RecyclingList> LongList(Parent parent, std::string_view name, const Place& place);

// A card as wide as its list; ListRowOn makes a given node one, for the row layout of a long list.
Ref<Image> ListRow(Parent list, std::string_view name, float height = 150, Tone tone = Tone::Cream);
Ref<Image> ListRowOn(Node& row, float height = 150, Tone tone = Tone::Cream);

struct FoldoutParts {
  Ref<Accordion> accordion;
  Ref<Toggle> toggle;  // on the header; on means open
  Ref<Text> title;
  Ref<Node> expandMark;    // shown while it is shut
  Ref<Node> collapseMark;  // shown while it is open
  Ref<Node> body;          // a column
};

// A list row that unfolds when its header is tapped.
FoldoutParts Foldout(Parent list, std::string_view name, const Label& title = {}, float headerHeight = 140);

}  // namespace Quindle::Kit
