// Whole screens and their furniture.
#pragma once

#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle::Kit {

// A group that fills the part of its canvas which is clear of notches and rounded corners.
Ref<Node> SafeGroup(Parent parent, std::string_view name = "SafeArea");

// The blue, paw-printed ground of a full-screen page. Taps do not pass through it.
Ref<Image> PageBackground(Parent parent, std::string_view name = "Background");

constexpr float PAGE_HEADER_HEIGHT = 200;

// A gold-edged band with a title across the top of a page. Make it last, so that lists slide under it.
Ref<Image> PageHeader(Parent parent, std::string_view name, const Label& title, Tone tone = Tone::Blue,
                      float height = PAGE_HEADER_HEIGHT);

// What a list shows when it has nothing: an "Icon" over a "Label", legible on paper and on a page.
// Usually 760 x 520.
Ref<Node> EmptyState(Parent parent, std::string_view name, std::string_view icon, const Label& message,
                     const Place& place = {});

}  // namespace Quindle::Kit
