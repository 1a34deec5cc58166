// Both tutorials, from a new player's first launch, under a restless player's random taps, drags, back presses, page
// switches and resizes. At every frame the tutorial must offer what it dims the screen for, and every step must still
// be done or left by what is on the screen.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "core/player/player.h"
#include "core/transition/loading_screen.h"
#include "driver/level/level_play.h"
#include "driver/level/tutorial_follower.h"
#include "driver/sight.h"
#include "level/level_manager.h"
#include "level/tutorial/ap_ftue_manager.h"
#include "level/tutorial/ap_ftue_steps.h"
#include "meta/tutorial/ftue_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/base/frame_time.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer.h"

namespace Quindle {
namespace {

// Longer than a step that only waits, and than the dark layer's fade.
constexpr int BLIND_FRAMES = 90;
constexpr int MOST_ROUNDS = 900;

bool OnScreen(Vec2 pixels) { return Rect{Vec2(0), Screen::Size()}.Contains(pixels); }

// Whether a tap at that point gets to a control, other than the dimming itself.
bool ControlAt(Vec2 world) {
  const Vec2 pixels = Camera::WorldToScreen(world);
  const Ref<PointerTarget> hit = OnScreen(pixels) ? Pointer::HitTest(pixels) : nullptr;
  return hit && hit->AnswersPointer() && hit->GetNode().Name() != "DarkLayer";
}

bool ControlAt(const Node& node) { return ControlAt(node.Position()); }

// The arrow rests its tip on the edge of what it points at: a tap just inside the tip.
Vec2 ArrowTip(const Node& arrow) { return arrow.ToWorld().Point({0, FtueManager::POINTER_TIP * 0.95f}); }

std::string WhatIsAt(Vec2 world) {
  const Vec2 pixels = Camera::WorldToScreen(world);
  const Ref<PointerTarget> hit = Pointer::HitTest(pixels);
  return fmt::format("{:.0f},{:.0f} on {} is {}", pixels.x, pixels.y,
                     fmt::format("{:.0f}x{:.0f}", Screen::Size().x, Screen::Size().y),
                     hit ? hit->GetNode().Path() : "nothing");
}

std::string WhatIsAt(const Node& node) { return WhatIsAt(node.Position()); }

// Checks, as each frame begins, what the last one left on the screen.
class Promise : public Object {
 public:
  Promise() {
    Engine::On(Phase::Services).Add(*this, [this] { Check(); });
  }

  std::vector<std::string> broken;

 private:
  void Check() {
    if (LoadingScreen::Instance() && LoadingScreen::Instance()->IsSwitching()) {
      m_blindFrames = 0;
      return;
    }
    const Ref<Node> arrow = Node::FindActive("TutorialPointer");
    if (arrow && !ControlAt(ArrowTip(*arrow)))
      Break("the pointer shows a place where a tap reaches no control: " + WhatIsAt(ArrowTip(*arrow)));
    if (Node::FindActive("Tutorial/DarkLayer")) {
      const bool offers = Node::FindActive("Tutorial/Narration") || Node::FindActive("Tutorial/UserNamePanel") ||
                          (arrow && ControlAt(ArrowTip(*arrow)));
      m_blindFrames = offers ? 0 : m_blindFrames + 1;
      if (m_blindFrames == BLIND_FRAMES) Break("the dark layer covers the screen over nothing to tap");
    } else {
      m_blindFrames = 0;
    }
    if (!LevelTutorialShows()) return;
    const Node& hand = APFtueManager::Instance()->pointerObj->GetNode();
    if (hand.ActiveInHierarchy() && !OnScreen(Camera::WorldToScreen(hand.Position()))) Break("the hand is off screen");
    const Ref<APFtueStep> step = APFtueManager::Instance()->GetCurrFTUEStep();
    if (step && step->IsOfType(eAPStepType::NarrationWithPowerupSelect) && !ControlAt(hand))
      Break("the booster to choose cannot be tapped: " + WhatIsAt(hand));
  }

  void Break(const std::string& what) {
    if (broken.size() < 5) broken.push_back(fmt::format("at {:.2f} s, {}", Time::RealNow(), what));
  }

  int m_blindFrames = 0;
};

class TutorialsLetGo : public testing::TestWithParam<int> {
 protected:
  TutorialsLetGo() : random(GetParam()) {}

  void Fidget() {
    const Vec2 size = Screen::Size();
    const auto anywhere = [&] {
      return Vec2(std::uniform_real_distribution(0.f, size.x)(random),
                  std::uniform_real_distribution(0.f, size.y)(random));
    };
    constexpr std::array TABS{"ShopTab", "InboxTab", "HomeTab", "ClanTab", "LeaderboardTab"};
    constexpr std::array SIZES{Vec2(540, 960), Vec2(540, 1200), Vec2(720, 960), Vec2(600, 800)};
    switch (std::uniform_int_distribution(0, 7)(random)) {
      case 0:
      case 1: return game.TapAt(anywhere());
      case 2: return game.Swipe(anywhere(), anywhere(), std::uniform_int_distribution(3, 30)(random));
      case 3: return game.Back();
      case 4:
        if (const auto tab = Sight::TapPoint(TABS[random() % TABS.size()])) game.TapAt(*tab);
        return;
      case 5: {
        // Pages peek in, or turn.
        const Vec2 from(size.x / 2, size.y * 0.55f);
        const float reach = std::uniform_real_distribution(-0.6f, 0.6f)(random) * size.x;
        return game.Swipe(from, from + Vec2(reach, 0), std::uniform_int_distribution(4, 40)(random));
      }
      case 6: return Screen::SetSize(SIZES[random() % SIZES.size()]);
      default: return game.Wait(std::uniform_real_distribution(0.1f, 2.f)(random));
    }
  }

  // What a player does next who wants to get on: what the tutorial asks, else the way back to it.
  void GetOn() {
    // The quit confirmation opens above the tutorial, and the level's menus stop its board.
    if (TapIfShown("No") || TapIfShown("Resume") || TapIfShown("GotIt")) return;
    if (TutorialAsks()) {
      FollowTutorial(game);
      return;
    }
    if (LevelManager::THIS() && !IsLevelOver() && CurrentLevel().TakesInput()) return game.Run("play 1");
    for (const char* answer : {"CancelPurchase", "SkipAd", "CloseMap", "Content/Collect", "TapButton", "Window/Close",
                               "HomeTab", "PlayButton", "Content/Play", "playBtn"}) {
      if (TapIfShown(answer)) return;
    }
    game.Back();
  }

  // Where a player sees it.
  bool TapIfShown(std::string_view what) {
    if (!game.CanTap(what)) return false;
    game.TapAt(Sight::TapPoint(what).value());
    return true;
  }

  void RoundsUntil(const std::function<bool()>& done, const std::string& what) {
    for (int round = 0; !done(); ++round) {
      ASSERT_LT(round, MOST_ROUNDS) << "never got past " << what << ": " << game.State().Dump();
      for (int fidgets = std::uniform_int_distribution(0, 3)(random); fidgets > 0; --fidgets) Fidget();
      game.Wait(0.3);
      GetOn();
      ASSERT_TRUE(promise->broken.empty()) << promise->broken.front() << " (" << what << ")";
    }
  }

  std::mt19937 random;
  Harness game{{.offline = true, .seed = static_cast<std::uint64_t>(GetParam())}};
  std::optional<Promise> promise{std::in_place};
};

TEST_P(TutorialsLetGo, EveryStepOfBothCanBeDoneWhateverElseThePlayerDoes) {
  game.Until("playBtn");
  game.Tap("playBtn");
  ASSERT_TRUE(Player().IsFtueRunning());
  RoundsUntil([] { return !Player().IsFtueRunning(); }, "the first-run tutorial");
  if (HasFatalFailure()) return;

  // The lessons of later levels, each on its own level.
  const auto script = LocalDataManager::Instance().GetAPFTUEScript();
  for (const APFTUEStage& stage : script->StagesData) {
    if (stage.level < 3) continue;
    Screen::SetSize({540, 960});
    Player().SetCurrentMatchThreeLevel(stage.level);
    JumpIntoLevel(game);
    RoundsUntil([] { return !CurrentLevel().IsTutorialStepPending(); },
                "the lesson of level " + std::to_string(stage.level));
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(promise->broken.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialsLetGo, testing::Values(1, 2));

}  // namespace
}  // namespace Quindle
