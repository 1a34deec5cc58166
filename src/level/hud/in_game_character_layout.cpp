/*
 * Builds the pet of the level's HUD as a small node tree and gives its animator the clips and
 * transitions that move it. The clips find nodes by path, such as "Head/Left/Ear", so a node
 * renamed or moved in the layout must change in the clips too. Moods that hang on a flag are
 * entered from a resting state and left when the flag is 0, while the two short reactions start on
 * a trigger and end with their clip.
 */
#include "level/hud/in_game_character_controller.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

Sprite Face(const std::string& mood) { return Sprite::Named("level/pet_" + mood); }

// Every state moves all of the pet, so that none inherits a pose from the one before.
Clip Mood(std::string name, const std::string& face, Curve hop, Curve tilt, const Curve& ears) {
  return Clip(std::move(name))
      .Sprites("Head/Face", {{0, Face(face)}})
      .Y("Head", std::move(hop))
      .Rotation("Head", std::move(tilt))
      .Rotation("Head/Left/Ear", ears)
      .Rotation("Head/Right/Ear", ears);
}

// The eyes stay shut for 0.14 of clip time: with at = 2.4 they close at 2.4 and open at 2.54, well
// before idle0 ends at 3.2.
Clip Blinking(Clip idle, float at) {
  return idle.Sprites("Head/Face", {{0, Face("calm")}, {at, Face("blink")}, {at + 0.14f, Face("calm")}}).Loop();
}

Clip Bouncing(std::string name, const std::string& face) {
  // Two hops of 20 peak at 0.2 and 0.6 with opposite tilts, and the ears swing furthest 0.05 after
  // each peak. All curves end at the 0 they began with, so the looped states repeat without a
  // jump.
  return Mood(std::move(name), face, {{0, 0}, {0.2f, 20}, {0.4f, 0}, {0.6f, 20}, {0.8f, 0}},
              {{0, 0}, {0.2f, 9}, {0.6f, -9}, {0.8f, 0}}, {{0, 0}, {0.25f, -40}, {0.42f, 0}, {0.65f, -40}, {0.8f, 0}});
}

void AddMoods(Animator& animator) {
  animator.AddState(Clip("default"))
      .AddState(Blinking(
          Mood("idle0", "calm", {{0, 0}, {1.6f, 4}, {3.2f, 0}}, {{0, 0}}, {{0, 0}, {1.6f, -5}, {3.2f, 0}}), 2.4f))
      .AddState(Blinking(Mood("idle1", "calm", {{0, 0}}, {{0, 0}, {0.8f, 9}, {2, 9}, {2.8f, 0}, {4, 0}},
                              {{0, 0}, {0.8f, -12}, {1.1f, 0}}),
                         3.2f))
      .AddState(Mood("item_collect", "happy", {{0, 0}, {0.18f, 16}, {0.4f, 0}, {0.7f, 0}},
                     {{0, 0}, {0.18f, -6}, {0.5f, 0}}, {{0, 0}, {0.22f, -34}, {0.5f, 0}}))
      .AddState(Bouncing("combo", "amazed"))
      .AddState(Bouncing("bonus", "amazed").Loop())
      .AddState(Bouncing("win", "happy").Loop())
      .AddState(Mood("less_move", "worried", {{0, -3}},
                     {{0, 0}, {0.1f, 3}, {0.2f, -3}, {0.3f, 3}, {0.4f, 0}, {1.2f, 0}}, {{0, 8}}))
      .AddState(Mood("lose", "sad", {{0, -8}, {1, -12}, {2, -8}}, {{0, -6}}, {{0, 14}}).Loop());

  for (const char* reaction : {"combo", "item_collect"})
    animator.OnTrigger(reaction, reaction).AfterClip(reaction, "default");
  // The worry ends with its clip, so that other reactions get a turn, and returns while its flag is up.
  animator.AfterClip("less_move", "default");
  // There is no transition from one of these moods to another: a second flag is followed once the
  // pet is back in a resting state.
  for (const char* mood : {"win", "lose", "bonus", "less_move"}) {
    for (const char* resting : {"default", "idle0", "idle1"}) {
      animator.AddTransition({.from = resting, .to = mood, .parameter = mood, .fade = 0.1f});
    }
    animator.AddTransition({.from = mood, .to = "default", .parameter = mood, .equals = 0});
  }
  animator.AddTransition({.from = "default", .to = "idle0", .parameter = "idle", .equals = 0, .fade = 0.15f})
      .AddTransition({.from = "default", .to = "idle1", .parameter = "idle", .equals = 1, .fade = 0.15f});
}

}  // namespace

void InGameCharacterLayout(Node& root) {
  Kit::Picture(root, "Frame", "level/pet_frame", {.size = {232, 236}});
  const auto head = Kit::Group(root, "Head", {.size = {200, 200}});
  Kit::Picture(head, "Face", "level/pet_calm", {.at = {0, 2}, .size = {200, 200}});
  for (const float side : {1.f, -1.f}) {
    const auto mirror = Kit::Group(head, side > 0 ? "Left" : "Right");
    // The scale of -1 flips the whole group, so the one ear offset of -45 ends up at +45 on the
    // right, and the one ear curve turns both ears in mirrored directions.
    mirror->SetLocalScale({side, 1});
    Kit::Picture(mirror, "Ear", "level/pet_ear", {.size = {75, 125}})
        ->GetNode()
        .SetPivot({0.75f, 0.88f})
        .SetAnchoredPosition({-45, 65});
  }
  AddMoods(root.Add<Animator>());
  root.Add<InGameCharacterController>();
}

}  // namespace Quindle
