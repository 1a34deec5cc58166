#include "level/menus/mechanic_help_pages.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "level/menus/help_pages.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

constexpr float TILE = 124;
constexpr float BEAT = 1.3f;
constexpr float IMPACT = 0.8f;

// The last stage of what leaves nothing behind.
constexpr char CLEARED[] = "level/tick";

// A match hits what is beside it, what lies under it, or what one of its pets wears.
enum class Demo { Match, MatchOver, MatchWearing, Powerup, Drop, Portal, Belt };

// Sprites other than CLEARED are named from within "board/".
struct Page {
  std::string topic;
  Demo demo;
  // What the player sees after each hit, the last being what it gives or leaves.
  std::vector<std::string> stages;
  // What the first stage holds, and where, in parts of its size.
  std::vector<std::string> contents{};
  int contentColumns = 2;
  Vec2 contentPitch{0.36f, 0.36f};
  std::string matched = "pieces/pup";
};

std::vector<Page> Pages() {
  using enum Demo;
  using Names = std::vector<std::string>;
  const auto colored = [](const char* name) {
    Names names;
    for (int color = 0; color < 4; ++color) names.push_back(fmt::format("large/{}_{}", name, color));
    return names;
  };
  return {
      {"Sand", MatchOver, {"obstacles/block_1", "obstacles/block_0", CLEARED}},
      {"Crates", Match, {"obstacles/solid_2", "obstacles/solid_1", "obstacles/solid_0", CLEARED}},
      {"Treats", Drop, {"items/bone", "cells/collector"}},
      {"Wires", MatchWearing, {"obstacles/wire_1", "obstacles/wire_0", CLEARED}},
      {"Biscuits", Match, {"special/biscuit", CLEARED}},
      {"Basket", Match, {"large/basket", "large/ball"}, Names(6, "large/ball"), 3, {0.26f, 0.26f}},
      {"Portals", Portal, {"links/portal_in", "links/portal_out"}},
      {"Foam", Match, {"regions/foam", CLEARED}},
      {"Eggs", Match, {"special/egg_2", "special/egg_1", "special/egg_0", CLEARED}},
      {"Toys", MatchOver, {"obstacles/block_1", "obstacles/block_0", "hidden/teddy"}},
      {"Mailbox", Match, {"generators/mailbox_0", "generators/mailbox_open", "goals/dc_01"}},
      {"Belts", Belt, {"links/belt_straight", "links/belt_corner"}},
      {"Clock", MatchWearing, {"items/seconds_5", "items/seconds_10", "items/seconds_15"}},
      {"Box", Match, {"large/box_3", "large/box_2", "large/box_1", "large/kitten"}},
      {"Yarn", Match, {"special/yarn_1", CLEARED}},
      {"Fences", Match, {"links/wall_0", "links/wall_1", "links/wall_2", CLEARED}},
      {"Tins", Powerup, {"special/tin", CLEARED}},
      {"Machine",
       Match,
       {"generators/machine_0", "generators/machine_1", "generators/machine_2", "powerups/striped_vertical"}},
      {"Parcels", Match, {"special/parcel_2", "special/parcel_1", "special/mouse"}},
      {"Pinata", Match, {"large/pinata_4", "large/pinata_3", "large/pinata_2", "large/pinata_1", "large/sweet"}},
      {"Butterflies", Match, {"special/butterfly_1", CLEARED}},
      {"Rack", Match, {"large/rack", "large/collar_1"}, colored("collar")},
      {"Burrow", Match, {"generators/burrow_1", "generators/burrow_open", "goals/dc_02"}},
      {"Safe", Powerup, {"large/safe", "large/medal"}, Names(4, "large/medal")},
      {"Coconuts", Powerup, {"special/coconut_2", "special/coconut_1", "special/coconut_0", CLEARED}},
      {"Bush", Match, {"large/bush_2", "large/bush_1", "large/hedgehog"}},
      {"Oven", Match, {"generators/oven_0", "generators/oven_1", "special/biscuit"}},
      {"Bowls", Match, {"special/bowls_1_2", "special/bowls_1_1", "special/bowls_1_0", CLEARED}},
      {"Tank", Match, {"large/tank", "large/jelly_1"}, Names(4, "large/jelly_1")},
      {"Strongbox", Powerup, {"generators/strongbox_0", "generators/strongbox_1", "powerups/explosive"}},
      {"Clams", Powerup, {"special/clam_2", "special/clam_1", "special/pearl"}},
      {"Peg", Match, {"large/peg", "large/ring_0"}, colored("ring"), 1, {0.48f, 0.18f}, "pieces/heart"},
      {"Cage", Powerup, {"large/cage_3", "large/cage_2", "large/cage_1", "large/bird"}},
  };
}

Ref<Node> AddSprite(Kit::Parent parent, std::string_view name, const std::string& sprite, Vec2 at, float size) {
  return Kit::Picture(parent, name, sprite == CLEARED ? sprite : "board/" + sprite, {.at = at, .size = {size, size}})
      ->GetNode();
}

void AddStage(Node& parent, std::string_view name, const Page& page, std::size_t stage, Vec2 at, float size) {
  const Ref<Node> picture = AddSprite(parent, name, page.stages[stage], at, size);
  if (stage > 0) return;
  const int columns = page.contentColumns, count = static_cast<int>(page.contents.size());
  const Vec2 middle((columns - 1) / 2.f, (count / columns - 1) / 2.f);
  for (int index = 0; index < count; ++index) {
    const Vec2 offset = (Vec2(index % columns, index / columns) - middle) * page.contentPitch * Vec2(size, -size);
    AddSprite(picture, "Content", page.contents[index], offset, page.contentPitch.x * size);
  }
}

// Once a beat, three pets line up and burst.
void AddMatch(Node& well, const std::string& piece, float x) {
  const Ref<Node> match = Kit::Group(well, "Match", {.at = {x, 0}});
  AddSprite(match, "Top", piece, {0, TILE}, TILE);
  AddSprite(match, "Bottom", piece, {0, -TILE}, TILE);
  AddSprite(match, "Mover", piece, {-TILE, 0}, TILE);
  Clip clip("Match", BEAT);
  clip.X("Mover", {{0.3f, -TILE}, {0.55f, 0}}).Loop();
  for (const char* name : {"Top", "Bottom", "Mover"}) {
    clip.Scale(name, {{0, 0}, {0.15f, 1}, {0.6f, 1}, {0.7f, 1.15f}, {IMPACT + 0.1f, 0}});
  }
  match->Add<ClipPlayer>(clip);
}

void AddBlast(Node& well) {
  const Ref<Node> blast = Kit::Group(well, "Blast");
  AddSprite(blast, "Rocket", "powerups/striped_horizontal", {-250, 0}, 150);
  blast->Add<ClipPlayer>(Clip("Blast", BEAT)
                             .X("Rocket", {{0.5f, -250}, {IMPACT + 0.1f, 60}})
                             .Scale("Rocket", {{0, 0}, {0.15f, 1}, {IMPACT, 1}, {IMPACT + 0.1f, 0}})
                             .Loop());
}

// Each beat's impact brings on the next stage.
void AddHits(Node& well, const Page& page, Vec2 at, float size) {
  const std::size_t count = page.stages.size();
  Clip clip("Stages", BEAT * count);
  for (std::size_t stage = 0; stage < count; ++stage) {
    const std::string name = fmt::format("Stage{}", stage);
    AddStage(well, name, page, stage, at, size);
    const float to = stage * BEAT + IMPACT, from = to - BEAT;
    if (stage == 0) {
      const float again = (count - 1) * BEAT + IMPACT;
      clip.Scale(name, {{to, 1}, {to + 0.1f, 0}, {again + 0.1f, 0}, {again + 0.3f, 1}});
    } else {
      clip.Scale(name, {{from, 0}, {from + 0.12f, 1.1f}, {from + 0.25f, 1}, {to, 1}, {to + 0.1f, 0}});
    }
  }
  well.Add<ClipPlayer>(clip.Loop());
}

void AddDrop(Node& well) {
  Clip clip("Drop", 2.6f);
  for (int column = -1; column <= 1; ++column) {
    const std::string name = fmt::format("Pet{}", column);
    AddSprite(well, "Collector", "cells/collector", {column * TILE, -160}, 64);
    AddSprite(well, name, "pieces/chick", {column * TILE, -50}, TILE);
    clip.Scale(name, {{0.6f, 1}, {0.75f, 1.15f}, {0.9f, 0}});
  }
  AddSprite(well, "Treat", "items/bone", {0, 80}, TILE);
  clip.Y("Treat", {{0.9f, 80}, {1.3f, -50}, {1.6f, -50}, {2, -150}}).Scale("Treat", {{1.7f, 1}, {2, 0}});
  well.Add<ClipPlayer>(clip.Loop());
}

void AddPortal(Node& well) {
  AddSprite(well, "Entering", "pieces/fish", {-170, 90}, 150);
  AddSprite(well, "Leaving", "pieces/fish", {170, -90}, 150);
  AddSprite(well, "In", "links/portal_in", {-170, -130}, 220);
  AddSprite(well, "Out", "links/portal_out", {170, 130}, 220);
  well.Add<ClipPlayer>(Clip("Portal", 2.4f)
                           .Y("Entering", {{0.5f, 90}, {1.1f, -120}})
                           .Scale("Entering", {{0.85f, 1}, {1.1f, 0}})
                           .Y("Leaving", {{1.1f, 120}, {1.7f, -90}})
                           .Scale("Leaving", {{1.1f, 0}, {1.35f, 1}})
                           .Loop());
}

void AddBelt(Node& well) {
  constexpr float PITCH = 170;
  for (const float column : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    AddSprite(well, "Belt", "links/belt_straight", {column * PITCH, 0}, PITCH)->SetLocalRotation(90);
  }
  const Ref<Node> riders = Kit::Group(well, "Riders");
  AddSprite(riders, "Frog", "pieces/frog", {-1.5f * PITCH, 0}, 140);
  AddSprite(riders, "Cat", "pieces/cat", {-0.5f * PITCH, 0}, 140);
  well.Add<ClipPlayer>(
      Clip("Belt", 2.8f).X("Riders", {{0.5f, 0}, {0.9f, PITCH}, {1.6f, PITCH}, {2, 2 * PITCH}}).Loop());
}

void AddStrip(Node& root, const Page& page) {
  Node& well = Kit::Well(root, "Stages", {.at = {0, -92}, .size = {820, 180}})->GetNode();
  const std::size_t count = page.stages.size();
  const float pitch = count > 4 ? 160 : 200;
  for (std::size_t stage = 0; stage < count; ++stage) {
    const float x = (stage - (count - 1) / 2.f) * pitch;
    AddStage(well, "Stage", page, stage, {x, 0}, pitch * 0.7f);
    if (stage > 0) Kit::Picture(well, "Arrow", "level/arrow", {.at = {x - pitch / 2, 0}, .size = {42, 42}});
  }
}

void BuildPage(Node& root, const Page& page) {
  root.Stretch();
  Kit::Heading(root, "Name", {.at = {0, 500}, .size = {820, 90}}, "strHelp" + page.topic + "Name", {.size = 68});
  Node& well = Kit::Well(root, "Demo", {.at = {0, 228}, .size = {820, 420}})->GetNode();
  switch (page.demo) {
    case Demo::Match:
      AddMatch(well, page.matched, -130);
      AddHits(well, page, {130, 0}, 290);
      break;
    case Demo::MatchOver:
      AddHits(well, page, {0, 0}, 390);
      AddMatch(well, page.matched, 0);
      break;
    case Demo::MatchWearing:
      AddMatch(well, page.matched, 0);
      AddHits(well, page, {0, TILE}, TILE);
      break;
    case Demo::Powerup:
      AddHits(well, page, {130, 0}, 290);
      AddBlast(well);
      break;
    case Demo::Drop: AddDrop(well); break;
    case Demo::Portal: AddPortal(well); break;
    case Demo::Belt: AddBelt(well); break;
  }
  AddStrip(root, page);
  Kit::Body(root, "Rule", {.at = {0, -370}, .size = {820, 320}}, "strHelp" + page.topic + "Rule", {.size = 52});
}

}  // namespace

void RegisterMechanicHelpPages() {
  int number = 1;
  for (const Page& page : Pages()) {
    Templates::Register(fmt::format("{}help{:03}", HELP_PAGES, ++number),
                        [page](Node& root) { BuildPage(root, page); });
  }
}

}  // namespace Quindle
