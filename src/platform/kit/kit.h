// The UI kit: the pieces that every screen is made of. Include it in layout files; docs/ui.md shows how.
//
// Every function makes one named child of `parent` and returns a handle to it, or to the widget on it.
// Sizes are reference pixels (1080 x 1920), y is up, and every node's pivot is its centre.
#pragma once

#include "platform/kit/buttons.h"
#include "platform/kit/controls.h"
#include "platform/kit/effects.h"
#include "platform/kit/indicators.h"
#include "platform/kit/lists.h"
#include "platform/kit/pages.h"
#include "platform/kit/popup_frame.h"
#include "platform/kit/surfaces.h"
#include "platform/kit/texts.h"
