// Decoration that moves. All of it runs on real time and takes no taps.
#pragma once

#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/image.h"

namespace Quindle::Kit {

// Usually 128 x 128.
Ref<Image> Spinner(Parent parent, std::string_view name, const Place& place = {});

// Slowly turning rays, usually 700 x 700, and a still halo, usually 400 x 400: put them behind a reward.
Ref<Image> Rays(Parent parent, std::string_view name, const Place& place = {}, Color color = SUNSHINE);
Ref<Image> Glow(Parent parent, std::string_view name, const Place& place = {}, Color color = SUNSHINE);

// Stars that keep twinkling over the rectangle, usually 400 x 400.
Ref<Node> Twinkles(Parent parent, std::string_view name, const Place& place = {});

// One burst from a point of the parent; it removes itself.
void SparkleBurst(Parent parent, Vec2 at = {0, 0}, float radius = 200);
void ConfettiBurst(Parent parent, Vec2 at = {0, 0});

// Endless motions for any piece: breathing in and out, floating up and down, rocking to and fro.
// These, and PopIn, add a last child to the piece.
void Pulse(Parent piece, float amount = 0.04f);
void Bob(Parent piece, float distance = 14);
void Rock(Parent piece, float degrees = 6);

// Springs up from nothing, after the delay, each time that the piece is shown.
void PopIn(Parent piece, float delay = 0);

// Swells once and settles: a counter that has just changed.
void Punch(Parent piece, float amount = 0.25f);

}  // namespace Quindle::Kit
