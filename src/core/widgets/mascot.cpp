/*
 * Builds the pup from sprites and gives it an Animator with three looping mood clips and two
 * reactions that play once. Create lays out the rig and adds the clips, whose tracks find the
 * parts by their paths. SetMood stores the mood, hands it to the Animator as the integer "mood"
 * and plays its clip; after a reaction, that integer decides which mood follows.
 */
#include "core/widgets/mascot.h"

#include <array>

#include "platform/animation/animator.h"
#include "platform/ui/image.h"

namespace Quindle {

namespace {

// By mood.
constexpr std::array<const char*, 3> MOOD_STATES = {"Idle", "Happy", "Sad"};
constexpr Vec2 WHOLE_SIZE{400, 480};
constexpr Vec2 HEAD_SIZE{330, 290};

// Every clip moves every part, so that none is left where another clip put it.
struct Motion {
  std::vector<std::pair<float, const char*>> faces;
  Curve hop{{0, 0}};
  Curve stretch{{0, 1}};
  Curve headTilt{{0, 0}};
  Curve earLift{{0, 0}};
  Curve wag{{0, 0}};
};

// Goes from `from` to `to` and back, `times` times. Swing(0, -5, 2.4f, 2) has the keys 0, -5, 0,
// -5, 0 at 0, 1.2, 2.4, 3.6 and 4.8 seconds. The last key equals the first, so a looping clip
// doesn't jump.
Curve Swing(float from, float to, float period, int times) {
  Curve curve;
  for (int half = 0; half <= times * 2; ++half) curve.AddKey(half * period / 2, half % 2 == 0 ? from : to);
  return curve;
}

Clip ClipOf(std::string name, const Motion& motion) {
  std::vector<std::pair<float, Sprite>> faces;
  for (const auto& [time, face] : motion.faces)
    faces.emplace_back(time, Sprite::Named(std::string("pets/pup_") + face));
  // These paths must match the names given in AddParts and Create. A rig with only the head has no
  // "Tail" for the last track.
  return Clip(std::move(name))
      .Sprites("Rig/Pup/Head/Face", std::move(faces))
      .Y("Rig/Pup", motion.hop)
      .ScaleY("Rig/Pup", motion.stretch)
      .Rotation("Rig/Pup/Head", motion.headTilt)
      .Rotation("Rig/Pup/Head/Left/Ear", motion.earLift)
      .Rotation("Rig/Pup/Head/Right/Ear", motion.earLift)
      .Rotation("Rig/Pup/Tail", motion.wag);
}

void AddClips(Animator& animator, float hopHeight) {
  // Stretch, tilt, ears and tail all end at 4.8 seconds, as 2 x 2.4 and 6 x 0.8, so they start
  // over together. A change to one period needs the others to follow.
  animator.AddState(
      ClipOf("Idle",
             {.faces = {{0, "head"}, {1.5f, "head_blink"}, {1.62f, "head"}, {4.2f, "head_blink"}, {4.32f, "head"}},
              .stretch = Swing(1, 1.022f, 2.4f, 2),
              .headTilt = {{0, 0}, {1.2f, 3}, {2.6f, 3}, {3.5f, -4}, {4.8f, 0}},
              .earLift = Swing(0, -5, 2.4f, 2),
              .wag = Swing(-12, 10, 0.8f, 6)})
          .Loop());
  // All swings fill one second: 2 x 0.5, 1 x 1 and 4 x 0.25.
  animator.AddState(ClipOf("Happy", {.faces = {{0, "head_happy"}},
                                     .hop = Swing(0, hopHeight / 3, 0.5f, 2),
                                     .stretch = Swing(0.97f, 1.02f, 0.5f, 2),
                                     .headTilt = Swing(-5, 5, 1, 1),
                                     .earLift = Swing(0, -18, 0.5f, 2),
                                     .wag = Swing(-18, 14, 0.25f, 4)})
                        .Loop());
  animator.AddState(ClipOf("Sad", {.faces = {{0, "head_sad"}},
                                   .stretch = Swing(0.96f, 0.98f, 3, 1),
                                   .headTilt = Swing(5, 9, 3, 1),
                                   .earLift = {{0, 9}},
                                   .wag = Swing(-38, -32, 3, 1)})
                        .Loop());
  // Doesn't loop. Hop, stretch, tilt and ears begin and end at their neutral values.
  animator.AddState(ClipOf(
      "Cheer",
      {.faces = {{0, "head_happy"}},
       .hop = {{0.1f, 0}, {0.32f, hopHeight}, {0.54f, 0}, {0.74f, hopHeight / 2}, {0.94f, 0}},
       .stretch = {{0, 1}, {0.1f, 0.88f}, {0.28f, 1.08f}, {0.54f, 0.9f}, {0.72f, 1.04f}, {0.94f, 0.95f}, {1.1f, 1}},
       .headTilt = {{0, 0}, {0.32f, 8}, {0.74f, -8}, {1.1f, 0}},
       .earLift = {{0, 0}, {0.42f, -50}, {0.6f, 0}, {0.82f, -30}, {1.1f, 0}},
       .wag = Swing(-20, 16, 0.22f, 5)}));
  animator.AddState(ClipOf("Startle", {.faces = {{0, "head_surprised"}},
                                       .stretch = {{0, 1}, {0.1f, 1.09f}, {0.3f, 1.03f}, {0.9f, 1}},
                                       .earLift = {{0, 0}, {0.1f, -42}, {0.6f, -30}, {0.9f, 0}},
                                       .wag = {{0, 0}, {0.1f, 16}, {0.9f, 0}}}));
  for (const char* reaction : {"Cheer", "Startle"}) {
    for (int mood = 0; mood < std::ssize(MOOD_STATES); ++mood) {
      // The index in MOOD_STATES is compared with the integer that SetMood sends, so the array
      // must keep the order of the enum Mood. With mood 2, both reactions lead to "Sad".
      animator.AddTransition({reaction, MOOD_STATES[mood], "", "mood", mood, true, 0.15f});
    }
  }
}

// The pivot is the point about which a clip turns the part, so tail and ears need one near their
// root rather than the default centre.
void AddPart(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 pivot = Vec2(0.5f)) {
  parent.AddChild(std::move(name)).SetPivot(pivot).SetAnchoredPosition(at).Add<Image>(sprite).SetNativeSize();
}

// The rig's origin is the ground under the pup, so that it stretches upward.
void AddParts(Node& rig, bool whole) {
  if (whole) AddPart(rig, "Shadow", "pets/pup_shadow", {0, 14});
  Node& pup = rig.AddChild("Pup");
  if (whole) {
    AddPart(pup, "Tail", "pets/pup_tail", {88, 62}, {0.1f, 0.18f});
    AddPart(pup, "Body", "pets/pup_body", {0, 130});
  }
  Node& head = pup.AddChild("Head").SetAnchoredPosition({0, whole ? 240 : 45});
  AddPart(head, "Face", "pets/pup_head", {0, 100});
  AddPart(head.AddChild("Left"), "Ear", "pets/pup_ear", {-72, 208}, {0.75f, 0.88f});
  // The mirrored parent lets both ears share one offset and one rotation curve: -72 lands at 72 on
  // this side, and a lift turns the ear the opposite way.
  AddPart(head.AddChild("Right").SetLocalScale({-1, 1}), "Ear", "pets/pup_ear", {-72, 208}, {0.75f, 0.88f});
}

}  // namespace

Mascot& Mascot::Create(Node& parent, Vec2 position, float height, Framing framing) {
  const bool whole = framing == Framing::Whole;
  const Vec2 size = whole ? WHOLE_SIZE : HEAD_SIZE;
  // The sizes are those of the unscaled rig. A whole pup of height 330 gets the scale 330 / 480 =
  // 0.6875 and a width of 275.
  const float scale = height / size.y;
  Node& node = Node::Build("Mascot", &parent, [&](Node& root) {
    root.SetAnchoredPosition(position).SetSize(size * scale);
    // Puts the ground at the lower edge of the rectangle.
    AddParts(root.AddChild("Rig").SetAnchoredPosition({0, -height / 2}).SetLocalScale(scale), whole);
    AddClips(root.Add<Animator>(), whole ? 90 : 24);
    root.Add<Mascot>();
  });
  return *node.Get<Mascot>();
}

void Mascot::SetMood(Mood mood) {
  m_mood = mood;
  Animator& animator = *GetNode().Get<Animator>();
  animator.SetInteger("mood", static_cast<int>(mood));
  const char* state = MOOD_STATES[static_cast<int>(mood)];
  // An inactive Animator only gets the integer; OnEnable calls SetMood again and plays the clip
  // then. A mood that is already playing isn't restarted, while a running reaction is cut short.
  if (animator.ActiveAndEnabled() && !animator.IsIn(state)) animator.Play(state);
}

void Mascot::Cheer() {
  if (ActiveAndEnabled()) GetNode().Get<Animator>()->Play("Cheer");
}

void Mascot::Startle() {
  if (ActiveAndEnabled()) GetNode().Get<Animator>()->Play("Startle");
}

}  // namespace Quindle
