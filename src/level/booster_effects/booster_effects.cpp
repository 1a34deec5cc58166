/*
 * Builds the boosters' effects in code and registers them as templates. A layout function puts
 * sprites, particles and a clip under a root node; the clip's events then drive the BoostAnimation
 * or Meteor on that root, so the timing of the picture is also the timing of the hits. The clips
 * address child nodes by path, so a node's name and the paths in its clip must change together.
 * The shower differs: its clips belong to the region and the meteors, and a routine sets the pace.
 */
#include "level/booster_effects/booster_effects.h"

#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "level/booster_effects/boost_animation.h"
#include "match/effects/effect_parts.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/data/format.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

using NodeEvent = std::function<void(Node&)>;

constexpr Color EARTH = Color::Hex(0xb9772f);
// Sets both the speed of a sweeper and the time between its hits, so the two can't drift apart.
constexpr float SECONDS_A_CELL = 0.075f;
// A sweeper comes in from before its first cell, and is gone this long after its last.
constexpr float SWEEP_LEAD = 0.5f;
constexpr float SWEEP_TAIL = 0.2f;

// `size` is in cells.
Node& Drawing(Node& parent, std::string name, std::string_view sprite, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<SpriteRenderer>(sprite).size = size * CELL;
  return node;
}

// The event keeps the pointer and not the text, so pass a string literal. The clip's node must
// have an EffectsHelper or a class derived from it.
NodeEvent Sound(const char* name) {
  return [name](Node& node) { node.Get<EffectsHelper>()->PlaySFX(AudioClip::Named(name)); };
}

// Must be the clip's last event, since OnFinished destroys the effect.
NodeEvent Finish(BoostType type) {
  return [type](Node& node) { node.Get<BoostAnimation>()->OnFinished(type); };
}

void AddTrail(Node& parent, std::string_view sprite, Fx::Palette colors, FloatRange size, float gravity) {
  ParticleSettings trail;
  trail.sprites = {Sprite::Named(sprite)};
  trail.colors = std::move(colors);
  trail.rate = 60;
  trail.lifetime = {0.2f, 0.35f};
  trail.speed = {0.8f, 3.5f};
  trail.size = size;
  // Positive values pull upwards: the mouse's smoke rises at 3, and the water's drops fall at -14.
  trail.gravity = {0, gravity};
  trail.worldSpace = true;
  parent.AddChild("Trail").Add<ParticleEmitter>(std::move(trail));
}

void Dust(Node& root) {
  Fx::Smoke(root, 7, 0.8f);
  Fx::Flash(root, 2.4f, Fx::GOLD);
  Fx::Shockwave(root, 2.6f, Fx::GOLD);
  Fx::Confetti(root, 16, 1.5f, {EARTH, Color::Hex(0x7a4516), Fx::GOLD});
}

void Circle(Node& root) {
  Fx::Flash(root, 5, Fx::VIOLET);
  Fx::Sparks(root, 22, 2.2f, Fx::RainbowPalette());
}

void Shovel(Node& root) {
  constexpr float STRIKE = 0.55f;
  root.Add<BoostAnimation>();
  // The tool turns about the tip of its blade.
  Drawing(root.AddChild("Tool"), "Picture", "icons/boosters/shovel", Vec2(2.1f)).SetLocalPosition(Vec2(0.75f * CELL));
  // The tool is drawn back until 0.42 and comes down at STRIKE, where the dust and the sound go
  // off. The board itself is hit by OnFinished at 0.72, when the tool has faded out.
  root.Add<ClipPlayer>(Clip("Dig")
                           .Scale("Tool", {{0, 0}, {0.15f, 1.1f}, {0.22f, 1}})
                           .X("Tool", {{0, 0.2f}, {0.42f, 0.9f}, {STRIKE, -0.1f}, {0.6f, -0.1f}, {0.72f, 0.1f}})
                           .Y("Tool", {{0, 0.2f}, {0.42f, 1.4f}, {STRIKE, -0.2f}, {0.6f, -0.2f}, {0.72f, 0.2f}})
                           .Rotation("Tool", {{0, -10}, {0.42f, 22}, {STRIKE, 8}, {0.72f, -38}})
                           .Alpha("Tool", {{0.64f, 1}, {0.72f, 0}})
                           .Event(0.36f, Sound("boost_swing"))
                           .Event(STRIKE, Sound("boost_shovel"))
                           .Event(STRIKE, &BoostAnimation::ShowEffect)
                           .Event(0.72f, Finish(BoostType::Shovel)));
}

// Both sweepers travel along the x axis of "Way", and hit a cell each time that they have come one further.
Clip Sweep(int cells, BoostType type, const char* sound) {
  // For 9 cells the end is 0.5 + 8 * 0.075 + 0.2 = 1.3 seconds. The reach is then 0.8 / 0.075,
  // about 10.7 cells, so the runner fades out while passing 2.7 cells beyond the last one.
  const float end = SWEEP_LEAD + (cells - 1) * SECONDS_A_CELL + SWEEP_TAIL;
  const float reach = (end - SWEEP_LEAD) / SECONDS_A_CELL * CELL;
  Clip clip("Sweep");
  // The runner backs up a little before it sets off. From SWEEP_LEAD on it must move evenly, to
  // stand on cell n when hit n fires: the hit for n = 3 comes at 0.725 seconds, three cells along.
  clip.X("Way/Runner", Curve::Linear({{0.1f, 0}, {SWEEP_LEAD - 0.08f, -0.45f * CELL}, {SWEEP_LEAD, 0}, {end, reach}}))
      .Scale("Way/Runner", {{0, 0}, {0.16f, 1.2f}, {0.26f, 1}})
      .Alpha("Way", {{end - SWEEP_TAIL, 1}, {end, 0}})
      .Event(0, Sound(sound));
  // The count is the board's full width or height, while the sweep starts at the first playable
  // cell. Late hits can thus fall off the board, where DestroySquare ignores them.
  for (int n = 0; n < cells; ++n) clip.Event(SWEEP_LEAD + n * SECONDS_A_CELL, &BoostAnimation::DestroySquare);
  return clip.Event(end, Finish(type));
}

void AddMouse(Node& runner) {
  AddTrail(runner, "board/blast/smoke", {Color::White()}, {0.4f, 0.8f}, 3);
  Node& mouse = Drawing(runner, "Mouse", "board/boosters/mouse", {1.9f, 1.33f});
  Drawing(mouse, "Key", "board/boosters/key", Vec2(0.7f))
      .SetLocalPosition({-0.42f, 0.62f})
      .SetLocalDepth(0.01f)
      .SetLocalRotation(22);
  // The key narrows to a quarter of its width and widens again, which looks like turning. Both
  // tracks end on their first value, so the loop has no jump.
  mouse.Add<ClipPlayer>(Clip("Rattle")
                            .Y("", {{0, 0.08f}, {0.06f, 0.18f}, {0.12f, 0.08f}})
                            .ScaleX("Key", {{0, 1}, {0.06f, 0.25f}, {0.12f, 1}})
                            .Loop());
}

// Adds tracks to the caller's sweep, so it must run after Sweep has set the length and before the
// clip goes to its player. The runner is captured by reference and has to live as long as the
// clip; both belong to the same root.
void AddWater(Node& way, Node& runner, Clip& sweep) {
  AddTrail(runner, "board/boosters/drop", {Color::White()}, {0.2f, 0.42f}, -14);
  Node& stream = way.AddChild("Stream").SetLocalDepth(0.02f);
  stream.Add<SpriteRenderer>("board/boosters/stream").size = Vec2(1, 0.8f * CELL);
  constexpr float SPOUT = -0.8f * CELL;
  // The curve's value is unused: the track is there to run the function for the whole sweep. The
  // stream's sprite is 1 wide, so its scale is its length. With the runner 2 cells along, the
  // stream is 2.8 cells long and centred at 0.6. The cap on its height ignores the runner's swell
  // to 1.2.
  sweep.Track("Way/Stream", Curve::Linear({{0, 0}, {sweep.Length(), 1}}), [&runner](Node& node, float) {
    const float front = runner.LocalPosition().x;
    node.SetLocalPosition({(SPOUT + front) / 2, 0})
        .SetLocalScale({front - SPOUT, std::min(1.f, runner.LocalScale().y)});
  });
  Drawing(runner, "Splash", "board/boosters/splash", Vec2(1.5f))
      .Add<ClipPlayer>(Clip("Churn").ScaleY("", {{0, 1}, {0.07f, 0.85f}, {0.14f, 1}}).Loop());
  Drawing(way, "Bowl", "board/boosters/bowl", {1.8f, 1}).SetLocalPosition({SPOUT - 0.2f, 0}).SetLocalDepth(-0.01f);
  // The bowl tips past its final angle and settles by 0.42, before the first hit at 0.5.
  sweep.Scale("Way/Bowl", {{0, 0}, {0.14f, 1.15f}, {0.22f, 1}})
      .Rotation("Way/Bowl", {{0.05f, -90}, {0.32f, 100}, {0.42f, 90}});
}

void ClearLine(Node& root, eClearLine line) {
  root.Add<BoostAnimation>().clearLineType = line;
  const LevelConfig& board = *LevelView::inst()->LC;
  // Relies on BoostType listing the four line boosters in a row from ClearRowLR, in the order of
  // eClearLine. TopToBottom is 2, so it becomes the second value after ClearRowLR.
  const auto type = static_cast<BoostType>(static_cast<int>(BoostType::ClearRowLR) + static_cast<int>(line));
  Node& way = root.AddChild("Way");
  Node& runner = way.AddChild("Runner");
  if (IsHorizontal(line)) {
    // Mirrored and not turned by 180 degrees, which would put the mouse on its back.
    way.SetLocalScale({line == eClearLine::LeftToRight ? 1 : -1, 1});
    AddMouse(runner);
    root.Add<ClipPlayer>(Sweep(board.maxCols, type, "boost_mouse"));
  } else {
    // A turn of -90 degrees points the way's x axis down the screen, so one sweep clip serves rows
    // and columns alike.
    way.SetLocalRotation(line == eClearLine::TopToBottom ? -90 : 90);
    Clip sweep = Sweep(board.maxRows, type, "boost_splash");
    AddWater(way, runner, sweep);
    root.Add<ClipPlayer>(sweep);
  }
}

void Impact(Node& root) {
  Fx::Flash(root, 2.6f, Fx::FIRE);
  Fx::Fireball(root, 1.5f);
  Fx::Sparks(root, 8, 1.2f, {Fx::GOLD, Fx::EMBER});
  root.Destroy(1);
}

void FieryBall(Node& root) {
  constexpr float FALL = 0.42f;
  root.Add<Meteor>().vfxPosUse = EffectsHelper::eVFXTransformUse::self;
  // The root stays on the cell and the ball falls inside it. The tilt that Launch gives the root
  // therefore leans the whole path, while the impact stays on its cell.
  Node& ball = root.AddChild("Ball");
  AddTrail(ball, "board/blast/spark", {Fx::GOLD, Fx::FIRE}, {0.3f, 0.6f}, 0);
  Drawing(ball, "Flame", "board/boosters/flame", {1.1f, 2.2f}).SetLocalPosition({0, 0.62f * CELL});
  Drawing(ball, "Picture", "board/boosters/ball", Vec2(0.9f));
  // The ball lands at FALL, where the flame goes out and the cell is hit, then bounces up as it
  // fades. The hit has to come before Destroy, since it also tells the shower that this meteor is
  // down.
  root.Add<ClipPlayer>(Clip("Fall")
                           .Y("Ball", Curve::Linear({{0, 15}, {FALL, 0}, {FALL + 0.12f, 1}, {FALL + 0.3f, 1.5f}}))
                           .Scale("Ball", {{0, 1.7f}, {FALL, 1}, {FALL + 0.3f, 0.6f}})
                           .Alpha("Ball", {{0, 0}, {0.08f, 1}, {FALL + 0.1f, 1}, {FALL + 0.3f, 0}})
                           .Active("Ball/Flame", {{0, 1}, {FALL, 0}})
                           .Event(FALL, Sound("boost_ball"))
                           .Event(FALL, NodeEvent([](Node& node) { node.Get<Meteor>()->PlayVFX(Impact); }))
                           .Event(FALL, &Meteor::Hit)
                           .Event(FALL + 0.3f, &EffectsHelper::Destroy));
}

void ShowerRegion(Node& root) {
  Fx::Light(root, "glow", Vec2(6.5f), Fx::EMBER.WithAlpha(0.45f));
  Drawing(root, "Sight", "board/boosters/sight", Vec2(5.4f))
      .Add<ClipPlayer>(Clip("Turn").Rotation("", Curve::Linear({{0, 0}, {5, -360}})).Loop());
  // This root has no EffectsHelper, so the sound is played directly. The second clip waits until
  // Shower plays it by name.
  root.Add<ClipPlayer>(
          Clip("Appear")
              .Scale("", {{0, 1.6f}, {0.25f, 0.95f}, {0.35f, 1}})
              .Alpha("", {{0, 0}, {0.2f, 1}})
              .Event(0, std::function<void()>([] { SoundBase::PlayOneShot(AudioClip::Named("boost_storm")); })))
      .AddClip(Clip("regionVFX_destroy").Scale("", {{0, 1}, {0.2f, 1.25f}}).Alpha("", {{0, 1}, {0.2f, 0}}));
}

void MeteorShower(Node& root) {
  // With no offsets the radius counts, and at 100 percent no cell is passed over for being wanted
  // by a goal. The 21 launches have 20 gaps of 0.055 seconds on average, about 1.1 seconds, plus
  // the pauses between batches.
  root.Add<BoostAnimation>().MSS = {.prefabRegionVFX = ShowerRegion,
                                    .prefabMeteor = FieryBall,
                                    .MeteorRotF = {25, 10},
                                    .MeteorRotOff = {-30, 0},
                                    .delayShowerStart = {0.25f, 0.3f},
                                    .radius = 2,
                                    .aoe = {},
                                    .nSquaresToHit = 21,
                                    .probForSqsWithTarget = 100,
                                    .delayBetwMeteors = {0.03f, 0.08f},
                                    .delayBetwBatches = {0.1f, 0.2f},
                                    .delayEnd = 0.25f,
                                    .gridShake = ItemsTypes::FIRECRACKER};
}

void RandomColor(Node& root) {
  root.Add<BoostAnimation>();
  Drawing(root, "Ball", "icons/boosters/rainbow", Vec2(1.6f));
  // ShowEffect creates its flashes without a parent, so they play on after the root is destroyed
  // at 0.6.
  root.Add<ClipPlayer>(Clip("Whirl")
                           .Scale("Ball", {{0, 0}, {0.45f, 1}, {0.6f, 2}})
                           .Rotation("Ball", {{0, 0}, {0.6f, -720}})
                           .Alpha("Ball", {{0.45f, 1}, {0.6f, 0}})
                           .Event(0.5f, &BoostAnimation::ShowEffect)
                           .Event(0.6f, Finish(BoostType::Random_color)));
}

void Hand(Node& root) {
  // A plain EffectsHelper, not a BoostAnimation: showing the hand neither stops the clock nor
  // starts a cascade.
  root.SetSorting(Layer::Effects, 20).Add<EffectsHelper>();
  Fx::Shockwave(root, 2, Fx::GOLD, 0.3f);
  Drawing(root, "Paw", "icons/boosters/hand", Vec2(1.7f));
  root.Add<ClipPlayer>(Clip("Grab")
                           .Scale("Paw", {{0, 1.7f}, {0.3f, 0.85f}, {0.42f, 1}, {0.75f, 1}, {0.95f, 1.4f}})
                           .Y("Paw", {{0, -1.3f}, {0.3f, -0.35f}})
                           .Alpha("Paw", {{0, 0}, {0.15f, 1}, {0.75f, 1}, {0.95f, 0}})
                           .Event(0.95f, &EffectsHelper::Destroy));
}

}  // namespace

void RegisterBoosterEffects() {
  Templates::Register(BoosterEffects::SHOVEL, Shovel);
  Templates::Register(BoosterEffects::METEOR_SHOWER, MeteorShower);
  Templates::Register(BoosterEffects::RANDOM_COLOR, RandomColor);
  Templates::Register(BoosterEffects::HAND, Hand);
  Templates::Register(BoosterEffects::DUST, Dust);
  Templates::Register(BoosterEffects::CIRCLE, Circle);
  for (const eClearLine line : EnumValues<eClearLine>()) {
    // LeftToRight gives "Prefabs/Effects/clearLine/clLeftToRight". The line is captured by value,
    // as the layout runs long after this loop.
    Templates::Register(Format(BoosterEffects::CLEAR_LINE, EnumName(line)),
                        [line](Node& root) { ClearLine(root, line); });
  }
}

}  // namespace Quindle
