/*
 * Builds the node trees and clips of the item generators. A layout passes a Look and a
 * GeneratedItem to Build, which adds the "Body" and "Collectable" nodes and one clip for each
 * stage, then the layout adjusts the returned Generator. The clips find those nodes by name and
 * report back to the Generator through timed events, so node names, key times and event times
 * belong together. ItemGeneratorPrefabs pairs the layouts with their generator types, and
 * ItemGeneratorCollectEffects supplies the burrow's break effect under the square type that its
 * layout sets.
 */
#include <fmt/core.h>

#include <numeric>

#include "board/generators/item_generator_prefab.h"
#include "board/layout/debris.h"
#include "core/sound/sound_base.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {
namespace {

using Generator = ItemGeneratorPrefab;

// Length of the row order that Build fills with 0 to 120; a larger row index would not be in it.
constexpr int MOST_ROWS = 121;

// Its pictures are "<name>_0" onwards, one for each stage, and "<name>_open".
struct Look {
  // Only the part after "board/generators/", while item is a full sprite path. "machine" with 3
  // stages needs machine_0, machine_1, machine_2 and machine_open.
  const char* name;
  int stages;
  const char* item;
  Color debris;

  // Takes 0 to stages - 1; nothing here checks the range.
  Sprite Stage(int stage) const { return Sprite::Named(fmt::format("board/generators/{}_{}", name, stage)); }
  Sprite Open() const { return Sprite::Named(fmt::format("board/generators/{}_open", name)); }
};

// The picture changes at 0.08, just when the body is widest and flattest, so the squash covers the
// swap. Both scales end at 1, which lets the next clip start from an undistorted body.
Clip Jolt(Sprite from, Sprite to) {
  return Clip()
      .Sprites("Body", {{0, std::move(from)}, {0.08f, std::move(to)}})
      .ScaleX("Body", {{0, 1}, {0.08f, 1.12f}, {0.18f, 0.95f}, {0.28f, 1}})
      .ScaleY("Body", {{0, 1}, {0.08f, 0.86f}, {0.18f, 1.08f}, {0.28f, 1}});
}

// Needs a following stage, so Build does not call it for the last one. The Collectable is held at
// scale 0 throughout, and completion is reported at 0.28, when the last key of Jolt is reached.
Clip Charge(const Look& look, int stage) {
  return Jolt(look.Stage(stage), look.Stage(stage + 1))
      .Scale("Collectable", {{0, 0}})
      .Event(0.05f, [] { SoundBase::PlayOneShot(SoundBase::Clips().hitPartition, 1); })
      .Event(0.28f, &Generator::OnStageAnimCompleted);
}

// The item is at full size by 0.24 and at full height by 0.26, so the event at 0.28 hands over an
// item that has finished rising. Completion follows at 0.38, after the handover.
Clip Dispense(const Look& look, int stage, bool toGoal) {
  return Jolt(look.Stage(stage), look.Open())
      .Scale("Collectable", {{0.08f, 0}, {0.24f, 1}})
      .Y("Collectable", {{0.08f, 0}, {0.26f, 0.6f}})
      .Event(0.08f, [] { SoundBase::PlayOneShot(SoundBase::Clips().consume, 1); })
      .Event(0.28f,
             [toGoal](Node& node) {
               // Decided when the clip is built: a DIRECT_COLLECT item is collected, anything else
               // is placed on the board.
               toGoal ? node.Get<Generator>()->CollectCollectable(0) : node.Get<Generator>()->PlaceOnBoard(0);
             })
      .Event(0.38f, &Generator::OnStageAnimCompleted);
}

// In world space the sparks stay where they were emitted while the node moves on, which is what
// draws the trail. At 40 a second and at most 0.45 s each, about 18 are alive at once.
void TrailLayout(Node& root) {
  root.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Named("board/blast/spark")},
                                             .rate = 40,
                                             .lifetime = {0.25f, 0.45f},
                                             .speed = {0, 1},
                                             .size = {0.25f, 0.5f},
                                             .worldSpace = true});
}

Generator& Build(Node& root, const Look& look, GeneratedItem item, bool dispensesOnPowerup = false) {
  // Read before item is moved into itemsGenerated, since the clips and collectEndScale still need
  // the answer afterwards.
  const bool toGoal = item.itemType == ItemsTypes::DIRECT_COLLECT;
  root.AddChild("Body").Add<SpriteRenderer>();
  item.goCollectable = root.AddChild("Collectable");
  item.goCollectable->Add<SpriteRenderer>(look.item);
  item.prefabItemTrail = {"Trail", TrailLayout};
  root.Add<ClipPlayer>();

  auto& generator = root.Add<Generator>();
  generator.itemsGenerated = {std::move(item)};
  // With 3 stages, stages 0 and 1 charge to the next picture and stage 2 dispenses. When a powerup
  // may dispense, each stage also gets a clip that goes from its own picture straight to the open
  // one.
  for (int stage = 0; stage < look.stages; ++stage) {
    generator.stageAnims.push_back(stage + 1 < look.stages ? Charge(look, stage) : Dispense(look, stage, toGoal));
    if (dispensesOnPowerup) generator.stageAnimsDispense.push_back(Dispense(look, stage, toGoal));
  }
  generator.bDispenseOnPwup = dispensesOnPowerup;
  // The debris colour is copied into the event because look often refers to a temporary of the
  // calling layout, gone by the time the clip plays. The burst at 0.2 comes while the body
  // shrinks, and completion at 0.3, when its scale is 0.
  generator.destructAnim =
      Clip()
          .Scale("Body", {{0, 1}, {0.14f, 1.2f}, {0.3f, 0}})
          .Event(0.2f, [debris = look.debris](
                           Node& node) { DebrisEffect(Debris::Splinters, {debris}, "break_solid").PlayAt(node); })
          .Event(0.3f, &Generator::OnDestructComplete);
  generator.refillDelay = 0.1f;
  generator.replaceAtRowOrder.resize(MOST_ROWS);
  std::iota(generator.replaceAtRowOrder.begin(), generator.replaceAtRowOrder.end(), 0);
  generator.replaceAtRowRamdom = true;
  // What goes to a goal shrinks on the way; what goes to the board keeps its size.
  generator.collectEndScale = toGoal ? 0.5f : 0;
  return generator;
}

// With a single stage Build makes no Charge clip: mailbox_0 goes straight to the open picture.
void MailboxLayout(Node& root) {
  Build(root, {"mailbox", 1, "board/goals/dc_01", Color::Hex(0xf8434f)}, {.itemType = ItemsTypes::DIRECT_COLLECT})
      .destructible = true;
}

void RocketMachineLayout(Node& root) {
  Build(root, {"machine", 3, "board/powerups/striped_vertical"}, {.itemType = ItemsTypes::VERTICAL_STRIPPED}, true);
}

void BombChestLayout(Node& root) {
  Generator& chest = Build(root, {"strongbox", 2, "board/powerups/explosive", Color::Hex(0xaab6cc)},
                           {.itemType = ItemsTypes::EXPLOSIVE});
  chest.hitByPowerupOnly = true;
  chest.Capacity = 2;
  chest.destructible = true;
}

// The bunny comes up after one move and ducks after the next; only while it is up does a hit get its carrot.
void BurrowLayout(Node& root) {
  // Kept as a local because the automatic transitions below need the same pictures as Build.
  const Look look{"burrow", 2, "board/goals/dc_02", Color::Hex(0x9a6236)};
  Generator& burrow =
      Build(root, look, {.itemType = ItemsTypes::DIRECT_COLLECT, .itemDCType = DirectCollectItemType::DCItem_02});
  // The carrot is pulled up in a spray of earth, which counts for the goal.
  burrow.squareType = SquareTypeOf(ItemGeneratorType::ItemGen_04);
  burrow.stagesNoTrasitionOnHit = {0};
  // Bare Jolts between down (0) and up (1), without the events that Charge and Dispense add.
  burrow.autoTransitions = {{0, 1, Jolt(look.Stage(0), look.Stage(1))}, {1, 0, Jolt(look.Stage(1), look.Stage(0))}};
  burrow.autoTransiOnlyIfNotHit = true;
  burrow.destructible = true;
}

// The carrot comes up out of the earth in a spray of soil, and counts once it is gone.
EffectParams CarrotPulled() {
  constexpr float SECONDS = 0.7f;
  const EffectParams soil = DebrisEffect(Debris::Chips, {Color::Hex(0x9a6236), Color::Hex(0x6b4226)}, "drop_2");
  // Captures soil by value, as the layout runs after this function has returned. The soil's own
  // layout goes first on the same root, then the carrot is added to it.
  const Layout layout = [soil](Node& root) {
    soil.effPrefab.layout(root);
    root.AddChild("Carrot").Add<SpriteRenderer>("board/goals/dc_02");
    root.Add<ClipPlayer>(Clip()
                             .Y("Carrot", {{0, 0}, {0.25f, 0.9f}, {SECONDS, 1.2f}})
                             .Scale("Carrot", {{0, 0.8f}, {0.25f, 1.15f}, {SECONDS, 0.6f}})
                             .Alpha("Carrot", {{0.35f, 1}, {SECONDS, 0}}));
  };
  // The duration equals the clip's last key, where the carrot's alpha reaches 0, so the effect
  // does not end with the carrot still showing.
  return {.effPrefab = {"CarrotPulled", layout}, .effDuration = SECONDS, .effSfx = soil.effSfx};
}

void OvenLayout(Node& root) {
  Build(root, {"oven", 2, "board/special/biscuit", Color::Hex(0xffd0a0)}, {.itemType = ItemsTypes::SPECIAL}, true)
      .destructible = true;
}

}  // namespace

// The key must equal the squareType set in BurrowLayout. Of the two layers, the one for stage 0 is
// empty and the one for stage 1 holds the carrot for every colour.
std::vector<sqDestroyEffectData> ItemGeneratorCollectEffects() {
  // By the stage at which the burrow gives its carrot; the bunny only has it once it is up.
  return {{SquareTypeOf(ItemGeneratorType::ItemGen_04), {{}, SameForEveryColor(CarrotPulled())}}};
}

const std::vector<ItemGeneratorTemplate>& ItemGeneratorPrefabs() {
  // The third number of each row equals the stage count in that layout's Look, such as 3 for the
  // machine, so a new stage touches both places. LevelView hands out positions in this list, with
  // 0 also standing for no match, so the order matters.
  static const std::vector<ItemGeneratorTemplate> templates{
      {1, 1, 1, ItemGeneratorType::ItemGen_01, MailboxLayout},
      {2, 2, 3, ItemGeneratorType::ItemGen_02, RocketMachineLayout},
      {2, 2, 2, ItemGeneratorType::ItemGen_03, BombChestLayout},
      {1, 1, 2, ItemGeneratorType::ItemGen_04, BurrowLayout},
      {2, 1, 2, ItemGeneratorType::ItemGen_05, OvenLayout},
  };
  return templates;
}

}  // namespace Quindle
