// Texts in the kit's styles. Each wraps and shrinks to stay inside its rectangle. A text without a
// width is as wide as its parent less a margin if it is centred there; elsewhere it is one line that runs from, round
// or up to its position, as it is aligned. One without a height has room for one line.
#pragma once

#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/text.h"

#include <optional>

namespace Quindle::Kit {

struct TextStyle {
  float size = 0;  // 0: the style's own
  TextAlign align = TextAlign::Centre;
  std::optional<Color> color{};
  std::optional<Tone> on{};  // the tone under an outlined text, which its outline takes after
};

// White with a dark outline, for coloured ground and pictures: sizes 80, 44 and 60.
Ref<Text> Title(Parent parent, std::string_view name, const Place& place, const Label& label = {},
                const TextStyle& style = {});
Ref<Text> Caption(Parent parent, std::string_view name, const Place& place, const Label& label = {},
                  const TextStyle& style = {});
Ref<Text> Number(Parent parent, std::string_view name, const Place& place, const Label& label = {},
                 const TextStyle& style = {});

// Brown, for cream paper and cards: sizes 58, 48 and (paler) 38.
Ref<Text> Heading(Parent parent, std::string_view name, const Place& place, const Label& label = {},
                  const TextStyle& style = {});
Ref<Text> Body(Parent parent, std::string_view name, const Place& place, const Label& label = {},
               const TextStyle& style = {});
Ref<Text> Note(Parent parent, std::string_view name, const Place& place, const Label& label = {},
               const TextStyle& style = {});

// Body text for a column or scroll list: it never shrinks, and is as tall as its lines.
Ref<Text> Paragraph(Parent parent, std::string_view name, const Place& place, const Label& label = {},
                    const TextStyle& style = {});

void SetLabel(Text& text, const Label& label);

// The "Label" of a piece whose face has that tone: outlined, or brown on cream.
Ref<Text> FaceLabel(Parent piece, Tone tone, const Place& place, const Label& label, float size);

// The text named "Label" in a button, tab, ribbon, badge, pill, bar, bubble or header.
Ref<Text> LabelOf(Parent piece);

}  // namespace Quindle::Kit
