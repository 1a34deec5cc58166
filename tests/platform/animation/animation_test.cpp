/*
 * Drives clips, animators, curves, tweens and particles by stepping the engine, and checks which
 * callbacks ran and where the nodes ended. Most tests hang callbacks on one shared node that
 * append to one string, so a single comparison covers order, repeats and omissions. Long single
 * steps stand for slow frames, in which several events fall due together.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/animation/tween.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

class AnimationTest : public EngineTest {
 protected:
  // The note is copied into the callback, but the fixture is held by pointer, so the callback must
  // not outlive the test.
  std::function<void()> Note(std::string note) {
    return [this, note] { trace += note; };
  }

  Node& node = Node::Create("node").SetClock(Clock::Real);
  std::string trace;
};

TEST_F(AnimationTest, EveryEventFiresOnceAndInOrderOnASlowFrame) {
  auto& player = node.Add<ClipPlayer>();
  // The events are added out of order on purpose: they must fire by time, not by insertion.
  Clip clip = Clip().X("", {{0, 0}, {0.2f, 7}}).Event(0.2f, Note("c")).Event(0, Note("a")).Event(0.1f, Note("b"));
  // Sampling only poses the node. Had it fired the event at 0.2, the trace would begin with a c.
  clip.Sample(node, 0.2f);
  player.Play(clip);
  engine.Step(0.5);
  engine.Step(0.5);
  EXPECT_EQ(trace, "abc");
  EXPECT_EQ(node.LocalPosition().x, 7);
  EXPECT_FALSE(player.IsPlaying());

  trace.clear();
  player.Play(clip.Loop());
  // The clip lasts 0.2 seconds, so 0.55 holds two full rounds and a third up to 0.15: its a and b
  // are due, its c is not.
  engine.Step(0.55);
  EXPECT_EQ(trace, "abcabcab");
}

TEST_F(AnimationTest, AClipStoppedByItsOwnEventFiresNoMore) {
  auto& player = node.Add<ClipPlayer>();
  // All three events fall within the one step of 0.5, so the stop has to take effect in the middle
  // of it.
  player.Play(Clip().Event(0.1f, Note("a")).Event(0.2f, &ClipPlayer::Stop).Event(0.3f, Note("b")));
  engine.Step(0.5);
  engine.Step(0.5);
  EXPECT_EQ(trace, "a");
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndActivationRestartsTheDefaultState) {
  // The node runs on the real clock, so the animator advances even with game time at a standstill.
  Time::SetScale(0);
  auto& animator = node.Add<Animator>();
  animator.AddState(Clip("Open").Event(0.2f, Note("opened "))).AddState(Clip("Idle"));
  animator.AddState(Clip("Close").Event(0.1f, Note("closed "))).AfterClip("Open", "Idle");
  // The trigger is set while Open is still playing and is kept until Idle is reached.
  animator.OnTrigger("Close", "Close", "Idle").SetTrigger("Close");
  RunFor(1);
  EXPECT_EQ(trace, "opened closed ");

  // The trigger was used up the first time, so Open runs into Idle and stays there.
  node.SetActive(false).SetActive(true);
  RunFor(1);
  EXPECT_EQ(trace, "opened closed opened ");
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimationTest, ACopyOfLooksGoesOnFromTheSameInstantWithoutEvents) {
  node.AddChild("body");
  node.Add<Animator>().AddState(Clip("Run").X("body", Curve::Linear({{0, 0}, {1, 60}})).Event(1, Note("end")));
  RunFor(0.5);
  Node& copy = node.CopyLooks(nullptr);
  RunFor(0.25);
  // The copy starts at 30 and moves 15 more in a quarter second; started afresh, it would be at
  // 15.
  EXPECT_NEAR(copy.Child("body").LocalPosition().x, 45, 0.01);
  RunFor(1);
  EXPECT_EQ(trace, "end");
}

TEST_F(AnimationTest, SmoothCurvesNeverOvershootTheirKeys) {
  // The nearly flat stretch before the steep fall is where a smooth curve would tend to rise above
  // 1.
  const Curve curve{{0, 0}, {0.1f, 0.95f}, {0.9f, 1}, {1, -1}};
  for (float time = -0.1f; time < 1.1f; time += 0.01f) EXPECT_LE(std::abs(curve.Evaluate(time)), 1.0001f) << time;
}

TEST_F(AnimationTest, TweensEndExactlyAndDieWithTheirTarget) {
  // Delay and duration make 0.43 seconds, so the fade, which takes no time, is noted first.
  Tween::MoveLocal(node, {0.1f, 0.7f}, 0.33f).SetEase(Ease::OutElastic).SetDelay(0.1f).OnComplete(Note("moved "));
  Tween::Alpha(node, 0, 0).OnComplete(Note("faded "));
  Tween::Scale(node, 2, 0.1f).OnComplete(Note("cancelled ")).Cancel();
  Node& mortal = node.AddChild("mortal");
  Tween::Scale(mortal, 2, 0.2f).OnComplete(Note("dead "));
  // The node goes after 0.1 seconds, halfway through its tween, whose completion must then never
  // be noted.
  mortal.Destroy(0.1f);
  RunFor(1);
  EXPECT_EQ(trace, "faded moved ");
  EXPECT_EQ(node.LocalPosition(), Vec2(0.1f, 0.7f));
  EXPECT_FALSE(Tween::AnyRunning(node));
}

TEST_F(AnimationTest, ABurstRemovesItsNodeAfterItsLastParticle) {
  const Ref burst = node.AddChild("burst");
  burst->Add<ParticleEmitter>(ParticleSettings{.burst = 5, .lifetime = {0.4f, 0.5f}, .destroyWhenDone = true});
  // The shortest life is 0.4 seconds and the longest 0.5, so at 0.3 all particles are alive and at
  // 0.6 none is.
  RunFor(0.3);
  EXPECT_TRUE(burst);
  RunFor(0.3);
  EXPECT_FALSE(burst);
}

}  // namespace
}  // namespace Quindle
