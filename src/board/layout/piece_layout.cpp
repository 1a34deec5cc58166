/*
 * Builds the piece, the effects attached to powerups, the bonus tags and the bursts. Each layout
 * fills a root node with children and components; clips and animators then address those children
 * by name, so a renamed node loses its motion. PieceArt gathers the sprites and the prefabs of the
 * powerup effects, while RegisterPieceTemplates files the tags and bursts under string names.
 * Things that vary by colour are made in a loop from 0 to MAX_COLORS - 1, with the colour as index
 * or as part of a name.
 */
#include "board/layout/piece_layout.h"

#include <fmt/core.h>

#include "board/cell_size.h"
#include "board/effects/idle_sprite.h"
#include "board/effects/item_anim_events.h"
#include "board/effects/item_expl_b.h"
#include "board/goals/target_ui_data.h"
#include "board/layout/debris.h"
#include "board/layout/piece_clips.h"
#include "board/pieces/piece_art.h"
#include "board/pieces/plus_n.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/scene/physics.h"

namespace Quindle {
namespace {

// Length of the burst clip and also the longest life of a drop, so the clip does not end before
// its last drops.
constexpr float BURST_TIME = 0.5f;

void ItemLayout(Node& root) {
  Item& item = root.Add<Item>();
  // Divided by the piece's scale so that, once the root is shown at Item::SCALE, the collider
  // covers exactly one cell.
  root.Add<BoxCollider>(Vec2(CELL / Item::SCALE));
  // Two nodes because two scales are at work: the clips of PieceClips overwrite the scale of
  // "Body", while "Sprite" below it holds 1 / Item::SCALE to cancel the scale of the root. On a
  // single node the first clip would wipe out that correction.
  item.sprRenderer = root.AddChild("Body").AddChild("Sprite").SetLocalScale(1 / Item::SCALE).Add<IdleSprite>();
  item.anim = root.Add<Animator>();
  PieceClips::AddStates(*item.anim);
}

// The negative depth puts the spark in front of the piece, as smaller is nearer. The firecracker
// and the explosive share this layout.
void FuseSparkLayout(Node& root) {
  auto& spark = root.AddChild("Spark")
                    .SetLocalPosition({0.42f, 0.44f})
                    .SetLocalDepth(-0.01f)
                    .Add<IdleSprite>("board/blast/spark");
  spark.color = Color::Hex(0xfff3b0);
  spark.size = Vec2(0.4f);
  spark.Start(IdleSprite::Twinkle(0.3f, 0.35f, 160));
}

void RainbowHaloLayout(Node& root) {
  // A positive depth, so the halo shines from behind the piece.
  auto& halo = root.AddChild("Halo").SetLocalDepth(0.01f).Add<IdleSprite>("board/blast/sunburst");
  halo.size = Vec2(1.75f);
  halo.Start(IdleSprite::Twinkle(0.07f, 1.6f, -35));
}

// Sets no sorting layer, so the callers put the root on Layer::Effects themselves. The sparks
// shrink to nothing by the end of their life instead of popping out.
void SparklesLayout(Node& root, int count) {
  root.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Named("board/blast/spark")},
                                             .colors = {Color::White(), Color::Hex(0xffe45c)},
                                             .burst = count,
                                             .lifetime = {0.25f, 0.4f},
                                             .speed = {1.5f, 3.5f},
                                             .size = {0.2f, 0.4f},
                                             .drag = 3,
                                             .sizeOverLife = {{0.3f, 1}, {1, 0}}});
}

void PlusNLayout(Node& root, std::string_view unit, std::span<const int> values, std::string flightName) {
  PlusN& tag = root.Add<PlusN>();
  root.SetLocalDepth(-0.02f);
  // The clip moves this holder and not the single overlays, so one flight serves whichever value
  // is shown.
  Node& holder = root.AddChild("Tag");
  // vals and overlays grow in step, so an index means the same value in both. Every overlay starts
  // inactive.
  for (const int value : values) {
    Node& overlay = holder.AddChild(std::to_string(value)).SetLocalPosition({0.22f, -0.31f}).SetLocalScale(0.85f);
    overlay.SetActive(false).Add<SpriteRenderer>(fmt::format("board/items/{}_{}", unit, value));
    tag.vals.push_back(value);
    tag.overlays.emplace_back(overlay);
  }
  // The tag moves to the Flights layer only when the clip starts, and until then keeps the sorting
  // it had on the piece. It fades over the last 0.35 s while still rising.
  root.Add<ClipPlayer>().AddClip(Clip(std::move(flightName))
                                     .Event(0, [](Node& node) { node.SetSorting(Layer::Flights); })
                                     .Y("Tag", {{0, 0}, {1, 1.8f}})
                                     .Scale("Tag", {{0, 1}, {0.25f, 1.9f}, {0.4f, 1.6f}})
                                     .Alpha("Tag", {{0.65f, 1}, {1, 0}}));
}

// Lengths are twice the world's, as the effect is shown at half scale.
void BurstLayout(Node& root) {
  // The keys end at 0.28, but the clip is given the full BURST_TIME so that the drops can finish.
  // One clip fits all the variants, as each has its own child called "Ring".
  const Clip flash = Clip(ItemExplB::CLIP_NAME, BURST_TIME)
                         .Scale("Ring", {{0, 0.3f}, {0.1f, 1}, {0.28f, 1.3f}})
                         .Alpha("Ring", {{0.08f, 1}, {0.28f, 0}});
  const Sprite ringSprite = Sprite::Named("board/blast/ring");
  ParticleSettings drops{.sprites = {Sprite::Named("board/fx/drop"), Sprite::Named("board/blast/star")},
                         .colors = {},
                         .burst = 8,
                         .lifetime = {0.32f, BURST_TIME},
                         .speed = {4, 9},
                         .size = {0.35f, 0.7f},
                         .spin = {-360, 360},
                         .gravity = {0, -16},
                         .drag = 3,
                         .sizeOverLife = {{0.4f, 1}, {1, 0.2f}}};
  ItemExplB& effect = root.SetSorting(Layer::Effects).Add<ItemExplB>();
  // itemAnims gets one player for each colour, in order, so the colour is its index. The variants
  // are inactive until one is wanted.
  for (int color = 0; color < MAX_COLORS; ++color) {
    Node& variant = root.AddChild("Color" + std::to_string(color)).SetActive(false);
    auto& ring = variant.AddChild("Ring").Add<SpriteRenderer>(ringSprite);
    ring.color = Lerp(PieceTint(color), Color::White(), 0.4f);
    // The tint is listed twice and the paler ring colour once, so an even pick gives the tint two
    // times out of three.
    drops.colors = {PieceTint(color), PieceTint(color), ring.color};
    variant.Add<ParticleEmitter>(drops);
    effect.itemAnims.emplace_back(variant.Add<ClipPlayer>().AddClip(flash));
  }
}

void SimpleBurstLayout(Node& root) {
  root.SetSorting(Layer::Effects).Add<SpriteRenderer>("board/blast/ring").SetEnabled(false);
  root.Add<ItemAnimEvents>();
  Animator& animator = root.Add<Animator>().AddState(Clip("Idle")).OnTrigger("stop", "Idle");
  // Matches none of the transitions below, which test for 0 and up, so the animator stays in Idle
  // until a colour is set.
  animator.SetInteger("color", -1);
  // One state for each colour, entered from Idle when the "color" parameter equals it. The ring
  // fades to the same tint at alpha 0, so the hue holds while it vanishes, and the event comes at
  // 0.25, when it is gone.
  for (int color = 0; color < MAX_COLORS; ++color) {
    const std::string name = "Color" + std::to_string(color);
    animator
        .AddState(Clip(name)
                      .Scale("", {{0, 0.15f}, {0.25f, 0.7f}})
                      .Tint("", PieceTint(color), PieceTint(color).WithAlpha(0), {{0, 0}, {0.25f, 1}})
                      .Event(0.25f, &ItemAnimEvents::SetAnimationDestroyingFinished))
        .AddTransition({.from = "Idle", .to = name, .trigger = "", .parameter = "color", .equals = color});
  }
}

// The glow fades out at 0.45, just after the longest-lived spark at 0.4, so the sparkles end
// inside it.
void ReplaceLayout(Node& root) {
  root.SetSorting(Layer::Effects).AddChild("Glow").Add<SpriteRenderer>("board/blast/glow");
  root.Add<ClipPlayer>(
      Clip("Replace").Scale("Glow", {{0, 0.5f}, {0.15f, 1.7f}}).Alpha("Glow", {{0.1f, 1}, {0.45f, 0}}));
  SparklesLayout(root, 10);
}

}  // namespace

// The lists are read by position, so their order counts: horizontal before vertical among the
// striped, bone before milk among the ingredients.
PieceArt::PieceArt()
    : itemAny(Sprite::Named("board/items/any")),
      ingredientItems{Sprite::Named("board/items/bone"), Sprite::Named("board/items/milk")},
      stripedItems{Sprite::Named("board/powerups/striped_horizontal"),
                   Sprite::Named("board/powerups/striped_vertical")},
      explosiveItems(Sprite::Named("board/powerups/explosive")),
      rainbowItems(Sprite::Named("board/powerups/rainbow")),
      fireCrackerItems(Sprite::Named("board/powerups/firecracker")),
      tntItems(Sprite::Named("board/powerups/tnt")),
      prefabVfxFirecracker{"FuseSpark", FuseSparkLayout},
      prefabVfxExplosive{"FuseSpark", FuseSparkLayout},
      prefabVfxRainbow{"RainbowHalo", RainbowHaloLayout},
      prefabVfxSwap{"SwapSparkles", [](Node& root) { SparklesLayout(root.SetSorting(Layer::Effects), 5); }} {
  // Colour 0 takes the icon of ITEM1, colour 1 that of the next target type and so on. This needs
  // the item targets to be consecutive in TargetType, and makes a piece look the same as its goal.
  for (int color = 0; color < MAX_COLORS; ++color) {
    items[color] = Sprite::Named(TargetIconName(static_cast<TargetType>(static_cast<int>(TargetType::ITEM1) + color)));
  }
}

Prefab MakeItemPrefab() { return {"Item", ItemLayout}; }

// The strings are the keys under which these templates are found, so this has to run before one of
// them is asked for, and a renamed key must change at its users too.
void RegisterPieceTemplates() {
  Templates::Register("Prefabs/5moves",
                      [](Node& root) { PlusNLayout(root, "moves", PlusN::MOVE_VALUES, "5movesfly"); });
  Templates::Register("Prefabs/5sec",
                      [](Node& root) { PlusNLayout(root, "seconds", PlusN::SECOND_VALUES, "5secfly"); });
  Templates::Register("Prefabs/Effects/ItemExplB", BurstLayout);
  Templates::Register("Prefabs/Effects/ItemExpl", SimpleBurstLayout);
  Templates::Register("Prefabs/Effects/Replace", ReplaceLayout);
}

}  // namespace Quindle
