/*
 * Builds the break effects of the board: a short puff of smoke with a burst of coloured bits over
 * it. DebrisEffect puts both emitters on one node, and SameForEveryColor repeats a finished effect
 * for each colour of a layer's record.
 */
#include "board/layout/debris.h"

#include "board/model/level_records.h"
#include "platform/animation/particles.h"

namespace Quindle {
namespace {

constexpr float LIFETIME = 0.6f;

const char* SpriteOf(Debris kind) {
  switch (kind) {
    case Debris::Splinters: return "board/fx/splinter";
    case Debris::Chips: return "board/blast/chip";
    // Leaves the switch for the shared return below, so the function has a result on every path.
    case Debris::Drops: break;
  }
  return "board/fx/drop";
}

}  // namespace

EffectParams DebrisEffect(Debris kind, std::vector<Color> colors, std::string_view sound) {
  const ParticleSettings puff{.sprites = {Sprite::Named("board/blast/smoke")},
                              .colors = {Color::White().WithAlpha(0.7f)},
                              .burst = 4,
                              .lifetime = {0.25f, 0.35f},
                              .speed = {1.5f, 2.5f},
                              .size = {0.5f, 0.75f},
                              .drag = 5,
                              .sizeOverLife = {{0, 0.6f}, {1, 1.2f}},
                              .alphaOverLife = {{0, 1}, {1, 0}}};
  // The bits fly up in a fan and gravity pulls them down. Their longest life is LIFETIME, which is
  // also the life given to the whole effect; raise one without the other and bits would outlast
  // it.
  const ParticleSettings bits{.sprites = {Sprite::Named(SpriteOf(kind))},
                              .colors = std::move(colors),
                              .burst = 9,
                              .lifetime = {0.4f, LIFETIME},
                              .speed = {2, 5.5f},
                              .direction = {10, 170},
                              .size = kind == Debris::Splinters ? FloatRange(0.3f, 0.55f) : FloatRange(0.18f, 0.36f),
                              .spin = {-540, 540},
                              .area = Vec2(0.7f),
                              .gravity = {0, -18}};
  // Copies both settings, since the layout runs after this function has returned.
  const Layout layout = [puff, bits](Node& root) {
    root.SetSorting(Layer::Effects);
    root.Add<ParticleEmitter>(puff);
    root.Add<ParticleEmitter>(bits);
  };
  return {{"Debris", layout}, LIFETIME, sound.empty() ? AudioClip() : AudioClip::Named(sound)};
}

sqDestroyEffectLayerData SameForEveryColor(const EffectParams& effect) {
  sqDestroyEffectLayerData layer;
  // One entry for each colour index, 0 to MAX_COLORS - 1.
  for (int color = 0; color < MAX_COLORS; ++color) layer.Add(effect);
  return layer;
}

Color PieceTint(int color) {
  static constexpr std::array<std::uint32_t, MAX_COLORS> TINTS{0xff4a5e, 0xff9a2e, 0xffdf3d,
                                                               0x74dd3c, 0x45b0ff, 0xbb62ff};
  // Color 0 gives the first tint. An index outside the table, such as -1, makes at() throw.
  return Color::Hex(TINTS.at(color));
}

}  // namespace Quindle
