/*
 * Checks the scene tree: the order of component hooks, handles to destroyed objects, events, scene
 * loads, placement, point queries and input edges. Probe components write each hook they get into
 * a trace that belongs to the launch, and the tests take that trace and compare it whole, so a
 * hook too many fails as surely as one missing. Much of the engine's work waits for a frame, so
 * the calls to Frames mark where a delayed effect is due.
 */
#include "platform/scene/node.h"

#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/scene/physics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
#include "platform/scene/templates.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Trace {
  std::vector<std::string> calls;
};

// Takes the calls and leaves an empty list, so that each check sees just what happened since the
// last.
std::vector<std::string> TakeTrace() { return std::exchange(PerLaunch<Trace>().calls, {}); }

class Probe : public Component {
 public:
  bool hidesItself = false;

 private:
  // Reads the name at the time of the call, which is why "a(Clone)" turns into "a" once the node
  // is renamed.
  void Note(const char* hook) { PerLaunch<Trace>().calls.push_back(GetNode().Name() + " " + hook); }
  void OnCreate() override {
    Note("create");
    if (hidesItself) GetNode().SetActive(false);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

using NodeTest = EngineTest;

TEST_F(NodeTest, HooksRunInCreationOrderOnceTheTemplateIsWhole) {
  Node& root = Instantiate("a", [](Node& node) {
    // The child's probe is added before its parent's, which shows that hooks follow the order of
    // creation and not the tree.
    node.AddChild("b").Add<Probe>();
    node.Add<Probe>();
    EXPECT_THAT(TakeTrace(), IsEmpty());
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("b create", "b enable", "a(Clone) create", "a(Clone) enable"));
  // Destruction waits for the end of the frame, so both probes still start and update once. They
  // are disabled in creation order but destroyed from the parent down. The second frame must add
  // nothing.
  root.SetName("a").Destroy();
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("b start", "a start", "b update", "a update", "b late", "a late", "b disable",
                                       "a disable", "a destroy", "b destroy"));
}

TEST_F(NodeTest, ANodeThatHidesItselfInCreateStartsAtItsFirstRealActivation) {
  Node& node = Node::Build("a", nullptr, [](Node& root) { root.Add<Probe>().hidesItself = true; });
  Frames(1);
  // Hiding itself in create holds back enable and start, while create is not repeated later.
  EXPECT_THAT(TakeTrace(), ElementsAre("a create"));
  // Enable and disable follow each switch at once; start waits for the frame and comes once,
  // however often the node was switched.
  node.SetActive(true).SetActive(false).SetActive(true);
  Frames(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("a enable", "a disable", "a enable", "a start", "a update", "a late"));
}

TEST_F(NodeTest, HandlesReadAsNoneAfterTheFrameAndUsingOneIsAnError) {
  Node& parent = Node::Create("parent");
  const Ref child = parent.AddChild("child");
  const Ref probe = child->Add<Probe>();
  parent.Destroy();
  // A destroyed node stays usable until the frame ends.
  EXPECT_EQ(child->Name(), "child");
  Frames(1);
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  // Using an empty handle throws; Guarded catches that and logs it, where TakeErrors finds it.
  Guarded("test", [&] { child->SetActive(false); });
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("object is gone")));
}

TEST_F(NodeTest, ADuplicateSingletonLeavesTheLiveOneAlone) {
  struct Only : Singleton<Only> {
    void OnCreate() override { ClaimInstance(); }
  };
  Only& first = Only::EnsureInstance("first");
  // The duplicate is created without trouble but is gone after the frame, and the instance is
  // still the first.
  const Ref second = Node::Create("second").Add<Only>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Only::Instance().Get(), &first);
}

TEST_F(NodeTest, ListenersMayComeGoAndThrowWhileAnEventIsRaised) {
  Event<int> event;
  Object first, second, late, thrower;
  auto mortal = std::make_unique<Object>();
  std::string heard;
  event.Add(thrower, [&] {
    // Removed before it throws, or the second Raise would log another error. The exception must
    // not keep the other listeners from being called.
    event.Remove(thrower);
    throw std::runtime_error("oops");
  });
  // In the first Raise the two listeners after this one are dropped before their turn, one by
  // removal and one by the death of its owner. The one added meanwhile is not called until the
  // second Raise, which gives "first1" and then " late".
  event.Add(first, [&](int value) {
    heard += "first" + std::to_string(value);
    event.Remove(first);
    event.Remove(second);
    mortal.reset();
    event.Add(late, [&] { heard += " late"; });
  });
  event.Add(second, [&] { heard += " second"; });
  event.Add(*mortal, [&] { heard += " mortal"; });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(heard, "first1 late");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(NodeTest, AHeldLoadWaitsAtNinetyPercentAndASingleLoadKeepsOnlyKeptAliveNodes) {
  Scenes::Register("one", [] {
    Node::Create("old").Add<Probe>();
    Node::Create("kept").KeepAlive();
  });
  Scenes::Register("two", [] { Node::Create("new").Add<Probe>(); });
  Scenes::Load("one");
  Frames(1);
  const SceneOperation load = Scenes::Load("two");
  // Set before any frame runs, so the load is held from the start.
  load.SetAllowActivation(false);
  Frames(3);
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  EXPECT_FALSE(Node::FindActive("new"));

  // Drops what "old" did while the load was held, leaving the one frame of the switch.
  TakeTrace();
  load.SetAllowActivation(true);
  Frames(1);
  EXPECT_TRUE(load.IsDone());
  // The old scene finishes its update before it goes, and the new one is created and started in
  // the same frame, with its first update left to the next.
  EXPECT_THAT(TakeTrace(), ElementsAre("old update", "old late", "old disable", "old destroy", "new create",
                                       "new enable", "new start"));
  EXPECT_TRUE(Node::FindActive("kept"));
  EXPECT_EQ(Scenes::Active(), "two");
}

TEST_F(NodeTest, AnchorsFollowTheParentAndReparentingKeepsTheWorldPose) {
  Node& canvas = Node::Create("canvas").SetSize({1000, 2000}).SetLocalScale(0.01f);
  Node& bar = canvas.AddChild("bar").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-200, 100});
  Node& icon = bar.AddChild("icon").SetAnchor({1, 0.5f}).SetAnchoredPosition({-50, 0});
  // Resized after the children were placed, so their places must be worked out from the parent's
  // present size. The bar is 1200 - 200 = 1000 wide at the top edge; the icon is 50 in from its
  // right end, at (450, 950), which the scale of 0.01 makes (4.5, 9.5).
  canvas.SetSize({1200, 2000});
  EXPECT_EQ(bar.Size(), Vec2(1000, 100));
  EXPECT_LT(glm::distance(icon.Position(), Vec2(4.5f, 9.5f)), 1e-4f);

  // The new parent is moved, turned and doubled, so the icon's local pose has to change for its
  // world pose to stay.
  icon.SetParent(&Node::Create("other").SetLocalPosition({3, 1}).SetLocalRotation(90).SetLocalScale(2));
  EXPECT_LT(glm::distance(icon.Position(), Vec2(4.5f, 9.5f)), 1e-4f);
  EXPECT_FLOAT_EQ(icon.WorldScale().x, 0.01f);
  EXPECT_FLOAT_EQ(icon.Rotation(), 0);
}

TEST_F(NodeTest, ATiltTurnsThePlaneInDepthAfterTheRotation) {
  Node& node = Node::Create("meteor").SetLocalPosition({2, 1});
  // Tilt x shortens the y axis and tilt y the x axis, by the cosine: 60 degrees leaves 0.5. With
  // both, part of y leans along x: for {90, 30} that is sin 90 * sin 30 = 0.5. In the last row the
  // x axis, already turned upright, keeps its length and y is halved, so the tilt comes after the
  // rotation.
  for (const auto& [rotation, tilt, x, y] :
       std::initializer_list<std::tuple<float, Vec2, Vec2, Vec2>>{{0, {0, 0}, {1, 0}, {0, 1}},
                                                                  {0, {60, 0}, {1, 0}, {0, 0.5f}},
                                                                  {0, {0, 60}, {0.5f, 0}, {0, 1}},
                                                                  {0, {90, 30}, {0.8660254f, 0}, {0.5f, 0}},
                                                                  {0, {-30, -30}, {0.8660254f, 0}, {0.25f, 0.8660254f}},
                                                                  {90, {0, 60}, {0, 1}, {-0.5f, 0}}}) {
    node.SetLocalRotation(rotation).SetLocalTilt(tilt);
    const Affine world = node.ToWorld();
    EXPECT_LT(glm::distance(world.x, x), 1e-5f) << tilt.x << "," << tilt.y;
    EXPECT_LT(glm::distance(world.y, y), 1e-5f) << tilt.x << "," << tilt.y;
    EXPECT_EQ(world.origin, Vec2(2, 1));
  }
}

TEST_F(NodeTest, APointQueryFindsTheNearestColliderAndNoneThatIsScaledAway) {
  // The lower depth is the nearer one, so the piece wins although the cell was created later.
  auto& piece = Node::Create("piece").SetLocalDepth(-0.2f).Add<BoxCollider>();
  auto& cell = Node::Create("cell").Add<BoxCollider>();
  EXPECT_EQ(BoxCollider::OverlapPoint({0.4f, 0}).Get(), &piece);
  // A scale of zero leaves no area to hit, so the query must pass over the piece to the cell
  // behind it.
  piece.GetNode().SetLocalScale(0);
  EXPECT_EQ(BoxCollider::OverlapPoint({0.4f, 0}).Get(), &cell);
  EXPECT_FALSE(BoxCollider::OverlapPoint({0.6f, 0}));
}

TEST_F(NodeTest, InputEdgesTakeAFrameEachAndAConsumedBackPressHasNoUpEdge) {
  // All four are fed before a frame runs. The repeated press adds no edge, so the first frame has
  // the press, the second its release, which is kept quiet because the press was consumed, and the
  // third the pointer.
  Input::FeedBack(true);
  Input::FeedBack(true);
  Input::FeedBack(false);
  Input::FeedPointerButton({5, 5}, true);
  Frames(1);
  EXPECT_TRUE(Input::BackDown());
  Input::ConsumeBack();
  Frames(1);
  EXPECT_FALSE(Input::BackDown() || Input::BackUp() || Input::PointerDown());
  Frames(1);
  EXPECT_TRUE(Input::PointerDown());
}

}  // namespace
}  // namespace Quindle
