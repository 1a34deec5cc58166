/*
 * Keeps one row per tone, from which come both its outline shade and the last part of its sprite
 * names.
 */
#include "platform/kit/theme.h"

#include <fmt/core.h>

namespace Quindle::Kit {
namespace {

struct ToneData {
  const char* name;
  Color shade;
};

// Indexed by the value of Tone: the rows must keep that enum's order, and a new tone needs a row.
constexpr ToneData TONES[] = {
    {"green", Color::Hex(0x1a6a0e)},
    {"blue", Color::Hex(0x123f94)},
    {"gold", Color::Hex(0x9c5200)},
    {"red", Color::Hex(0x8a0e26)},
    {"purple", Color::Hex(0x45128a)},
    {"grey", Color::Hex(0x596074)},
    {"cream", INK},
};

}  // namespace

Color Shade(Tone tone) { return TONES[static_cast<int>(tone)].shade; }

std::string ToneSprite(std::string_view shape, Tone tone) {
  return fmt::format("kit/{}_{}", shape, TONES[static_cast<int>(tone)].name);
}

}  // namespace Quindle::Kit
