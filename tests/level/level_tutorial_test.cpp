/*
 * Plays scripted tutorials on a running level and checks what the board, the menus and the
 * boosters accept while a step is up. Many of the tests put their own script in place before the
 * game boots, enter level 10, wait until LevelTutorialShows and then either follow the step or go
 * against it. The rest cover how a step draws itself, what happens to broken steps, and how
 * lessons fit in with restarts, chosen boosters and the plane.
 */
#include "core/player/meta_ingame_data_bridge.h"
#include "driver/level/tutorial_follower.h"
#include "driver/sight.h"
#include "level/booster_panel/booster_panel.h"
#include "level/level_fixture.h"
#include "level/tutorial/ap_ftue_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace Quindle {
namespace {

// Layer and order are paired so that one comparison covers both; the order alone says nothing
// across layers.
std::pair<Layer, int> SortingOf(const Node& node) { return {node.SortingLayer(), node.SortingOrder()}; }

class LevelTutorial : public LevelTest {
 protected:
  // Takes the steps as comma-separated JSON objects and splices them into a script with a single
  // stage, for level 10. The override goes in through beforeBoot, so that it is there when the
  // game starts up, and the goal is out of reach so that the level does not end under the steps.
  void EnterWithSteps(const std::string& steps) {
    Launch(LevelText("0/10", OUT_OF_REACH), {.offline = true, .level = 10, .beforeBoot = [steps] {
                                               Resources::Override(
                                                   "ExternalSystem/DefaultConfigs/APFTUE_SCRIPT_CONFIG",
                                                   R"({"StagesData": [{"level": 10, "StepsData": [)" + steps + "]}]}");
                                             }});
    // A skipped step logs an error, which would otherwise fail the test. Declaring it here lets a
    // test pass in broken steps and count them afterwards through ExpectedErrors.
    game->ExpectError("is skipped");
    JumpIntoLevel(*game);
  }
};

// A step that its board does not allow is logged as an error, which fails this.
TEST_F(LevelTutorial, EveryStageCanBeFollowedOnItsLevelEvenWithoutBoosters) {
  game.emplace(HarnessOptions{.offline = true, .level = 1});
  game->Until([this] { return game->State()["scene"] == Json("mainui") || game->IsShown("playBtn"); });
  const auto script = LocalDataManager::Instance().GetAPFTUEScript();
  ASSERT_FALSE(script->StagesData.empty());
  // The loop walks a copy, since removing a booster may change the list it was read from.
  for (const auto& owned : std::vector(Player().BoostersOwned()))
    Player().RemoveBooster(owned.BoosterType, owned.Count);
  for (const APFTUEStage& stage : script->StagesData) {
    SCOPED_TRACE(stage.level);
    // A stage may name a level that has no text, which then gets a plain board so that its steps
    // can still be played.
    if (!LocalDataManager::Instance().GetLevelTextAsset(stage.level)) {
      Resources::Override("Levels/" + std::to_string(stage.level), LevelText("0/10", OUT_OF_REACH));
    }
    Player().SetCurrentMatchThreeLevel(stage.level);
    JumpIntoLevel(*game);
    EXPECT_TRUE(LevelTutorialShows());
    Settle(*game);
    EXPECT_FALSE(Level().IsTutorialStepPending());
    EXPECT_EQ(Level().gameStatus(), GameState::Playing);
    // The stock was emptied before the first stage, so whatever a lesson hands out must also be
    // used up by the time it ends.
    EXPECT_EQ(Player().AllBoosterQuantity(), 0);
  }
}

TEST_F(LevelTutorial, AStepAllowsOnlyWhatItAsksForAndTheLastFreesTheBoard) {
  // The swap's cells are lifted twice, and must still go back down.
  EnterWithSteps(R"json({"StepType": 4, "Data": ["Top", "strOkay", "(2,1)", "(2,0)", "SwipeUp", "0", "(2,1) (2,0)"]},
                        {"StepType": 5, "Data": ["Top", "strOkay", "Shovel", "Tap", "0"]},
                        {"StepType": 2, "Data": ["Top", "strOkay", "(3,4)", "Tap", "0"]})json");
  // None of these inputs is the swap that the step asks for. The limit is still 10 afterwards, so
  // the swipe did not cost a move.
  game->Run("tap 6,6\ntap 6,6\nwait 1\nswipe 6,6 5,6\nwait 1");
  EXPECT_EQ(Level().Limit, 10);
  EXPECT_FALSE(APFtueManager::Instance()->AllowsBooster(BoostType::Shovel));
  Match();
  game->Until(LevelTutorialShows);
  // The step now asks for the Shovel, and being a booster step does not open the other kinds.
  EXPECT_FALSE(APFtueManager::Instance()->AllowsBooster(BoostType::ClearRowLR));
  // The button's tap completes the second step. The third wants the cell (3,4), so the tap on
  // (3,3) must leave all 3 Shovels in stock.
  game->Run("tap BoostShovel/Button\nwait 1\ntap 3,3");
  EXPECT_EQ(Player().BoosterQuantity(BoostType::Shovel), 3);
  // The right cell spends one Shovel, from 3 to 2. The limit drops from 10 to 8 through the swap
  // and the free move at the end; the Shovel itself costs no move.
  game->Run("tap 3,4\nsettle\nplay 1");
  EXPECT_EQ(Player().BoosterQuantity(BoostType::Shovel), 2);
  EXPECT_EQ(Level().Limit, 8);
  for (const Ref<Square>& square : Level().GetSquaresArray())
    EXPECT_EQ(square->GetNode().SortingLayer(), Layer::Default);
}

TEST_F(LevelTutorial, NoMenuOpensOverAStep) {
  Launch(LevelText("0/10", OUT_OF_REACH, "helpPrefabName help001\n"),
         {.offline = true, .level = 10, .beforeBoot = [] {
            Resources::Override("ExternalSystem/DefaultConfigs/APFTUE_SCRIPT_CONFIG",
                                R"json({"StagesData": [{"level": 10, "StepsData": [
                                   {"StepType": 4, "Data": ["Top", "strOkay", "(2,1)", "(2,0)", "SwipeUp", "0", ""]}]}]})json");
          }});
  JumpIntoLevel(*game);
  game->Until(LevelTutorialShows);
  // The buttons are tapped by their position on the screen, because a working tap is just what
  // must not happen here.
  for (const char* menu : {"HelpButton", "Pause"}) game->TapAt(Sight::TapPoint(menu).value());
  game->Run("back\nwait 1");
  EXPECT_FALSE(game->IsShown("GotIt"));
  EXPECT_EQ(Level().gameStatus(), GameState::Playing);
  // Following the single step ends the lesson, so the same key and button that were refused above
  // must now answer.
  FollowTutorial(*game);
  // Once the lesson is over, the key pauses as ever, and again resumes.
  game->Run("settle\nback\nwait 1");
  EXPECT_EQ(Level().gameStatus(), GameState::Pause);
  game->Run("back\nwait 1");
  EXPECT_EQ(Level().gameStatus(), GameState::Playing);
  game->Run("tap HelpButton\nuntil GotIt");
}

// A piece's sprites keep their distances in order, so that its overlay stays on it; a cell's keep their orders, but
// its outline stays with the board.
TEST_F(LevelTutorial, ALiftedCellAndItsPieceKeepTheirSpritesInOrderAboveTheDarkLayer) {
  // The sprites are added while the step waits for its moment.
  EnterWithSteps(R"json({"StepType": 1, "Data": ["Top", "strOkay", "", "Point", "0", ""]},
                        {"StepType": 4, "Data": ["Top", "strOkay", "(2,1)", "(2,0)", "SwipeUp", "2", "(2,1)"]})json");
  FollowTutorial(*game);
  game->Wait(1);
  // The swap step must not have begun yet. Had it already lifted the cell, the orders recorded
  // below would be the lifted ones and the last check would compare against the wrong state.
  ASSERT_FALSE(LevelTutorialShows());
  Square& square = *Level().GetSquare(2, 1);
  Node& body = square.item->sprRenderer->GetNode();
  const auto addSprite = [](Node& node) -> Node& {
    node.Add<SpriteRenderer>("board/cells/highlight");
    return node;
  };
  // The overlay is placed 3 above the piece's body, whatever order that has, while the cover gets
  // a fixed order of 2. This tells the two rules apart: distances are kept for the piece, absolute
  // orders for the cell.
  Node& overlay = addSprite(square.item->GetNode().AddChild("Overlay").SetSortingOrder(body.SortingOrder() + 3));
  Node& cover = addSprite(square.GetNode().AddChild("Cover").SetSortingOrder(2));
  Node& outline = addSprite(square.GetNode().AddChild("Border").AddChild("Picture"));
  const std::vector<Ref<Node>> parts{body, overlay, square.GetNode(), cover, outline};
  // Recorded before the step shows, and used twice: for the outline, which must not move at all,
  // and for the cell's sprites once they are back down.
  std::vector<std::pair<Layer, int>> before;
  for (const Node* part : parts) before.push_back(SortingOf(*part));

  game->Until(LevelTutorialShows);
  EXPECT_EQ(SortingOf(APFtueManager::Instance()->darkLayer->GetNode()), std::pair(Layer::Hud, 0));
  // In the order of parts: the body rises to 6 and the overlay to 9, still 3 apart, while the cell
  // and its cover keep 1 and 2 and change just their layer. All four lie above the dark layer's 0.
  const std::vector<std::pair<Layer, int>> lifted{
      {Layer::Hud, 6}, {Layer::Hud, 9}, {Layer::Hud, 1}, {Layer::Hud, 2}, before.back()};
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(SortingOf(*parts[i]), lifted[i]) << parts[i]->Name();

  // The swap matches the piece away; its cell stays.
  FollowTutorial(*game);
  game->Run("settle");
  // Starts at 2, because the body and the overlay at 0 and 1 went with the matched piece.
  for (std::size_t i = 2; i < parts.size(); ++i) EXPECT_EQ(SortingOf(*parts[i]), before[i]) << parts[i]->Name();
}

// The parameters are a step's JSON and the target that its pointer should stay on, given as a
// node's path or as a cell.
class PointerAfterAResize : public LevelTutorial,
                            public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(PointerAfterAResize, StaysOnWhatItPointsAt) {
  // A cell's column and row are read from the characters at 1 and 3, so both must be single
  // digits: "(2,1)" is column 2, row 1.
  const auto [step, target] = GetParam();
  EnterWithSteps(step);
  game->Until(LevelTutorialShows);
  // The first size is tall and narrow and the second wider than tall, so the layout has to change
  // both times. The target's position is read again after each resize, as it moves too.
  for (const Vec2 size : {Vec2(540, 1200), Vec2(900, 700)}) {
    Screen::SetSize(size);
    game->Step(2);
    const Vec2 pointer = APFtueManager::Instance()->pointerObj->GetNode().Position();
    // A cell is "(C,R)".
    const Vec2 aim = target[0] == '(' ? Level().GetSquare(target[1] - '0', target[3] - '0')->Position()
                                      : Node::FindActive(target)->Position();
    EXPECT_NEAR(pointer.x, aim.x, 0.001f) << size.x;
    EXPECT_NEAR(pointer.y, aim.y, 0.001f) << size.x;
  }
  // The step must also still be playable at the last size, not merely look right.
  FollowTutorial(*game);
  game->Until([] { return !LevelTutorialShows(); }, "the step's end");
}

// The name generator goes by index, so the booster step has to stay first in the list.
INSTANTIATE_TEST_SUITE_P(
    Steps, PointerAfterAResize,
    testing::Values(std::pair{R"json({"StepType": 5, "Data": ["Top", "strOkay", "Shovel", "Tap", "0"]})json",
                              "BoostShovel/dmy_ftue"},
                    std::pair{
                        R"json({"StepType": 4, "Data": ["Top", "strOkay", "(2,1)", "(2,0)", "SwipeUp", "0", ""]})json",
                        "(2,1)"}),
    [](const auto& info) { return info.index == 0 ? "PowerupSelect" : "Swap"; });

TEST_F(LevelTutorial, StepsThatAreMalformedOrImpossibleAreSkipped) {
  // The first step has no Data and the second too little; the rest are long enough but name a
  // side, cell, booster or node that the step cannot use.
  EnterWithSteps(R"json({"StepType": 9},
                        {"StepType": 3, "Data": ["Top", "strOkay"]},
                        {"StepType": 3, "Data": ["Left", "strOkay", "(6,6)", "Tap", "0"]},
                        {"StepType": 3, "Data": ["Top", "strOkay", "(7,6)", "Tap", "0"]},
                        {"StepType": 3, "Data": ["Top", "strOkay", "(0,0)", "Tap", "0"]},
                        {"StepType": 2, "Data": ["Top", "strOkay", "(0,0)", "Tap", "0"]},
                        {"StepType": 5, "Data": ["Top", "strOkay", "Hand", "Tap", "0"]},
                        {"StepType": 1, "Data": ["Top", "strOkay", "Nobody", "Point", "0", ""]})json");
  // One error for each of the eight steps, so none is dropped silently or reported twice.
  EXPECT_EQ(game->ExpectedErrors().size(), 8u);
  // With no step left the board is free: one move takes the limit from 10 to 9, and Pause can be
  // tapped.
  game->Run("play 1\nexpect limit 9\ntap Pause");
}

TEST_F(LevelTutorial, TheLessonComesFirstThenTheChosenBoostersThenThePlane) {
  // Level 19 is played without its tutorial, with a goal small enough for the one swap below, so
  // that level 20 is then entered with its lesson still to come.
  Launch(LevelText("0/10", "ITEM1:3"), {.level = 19, .noTutorial = true});
  Resources::Override("Levels/20", LevelText("0/10", OUT_OF_REACH));
  game->Run("enter\nswipe 2,0 2,1\nsettle\nhome");
  // Lessons are switched back on between the two levels; any earlier, level 19 could show one as
  // well.
  LocalDataManager::Instance().SetSkipFtue(false);
  game->Run("enter");
  MetaIngameDataBridge::Instance().AddPreGameBooster(BoostType::Rainbow);
  game->Run("follow\nwait 5");
  // Five seconds after the first step was followed the Rainbow is still held back, because the
  // lesson has another step to ask for.
  EXPECT_TRUE(Level().preBoosts.HasPreBoosts());

  game->Run("follow");
  game->Until([] { return !Level().preBoosts.HasPreBoosts(); });
  // Checked at the moment the last chosen booster leaves the list, which shows that the plane did
  // not come along with them.
  EXPECT_FALSE(game->IsShown("Hull"));
  game->Run("until Hull\nsettle\nexpect gameState Playing\ntap Pause");
}

// Each launch gets one step further than the last, so that every step is interrupted once.
TEST_F(LevelTutorial, ARestartAtAnyStepNeverTrapsANewPlayer) {
  game.emplace(HarnessOptions{.offline = true});
  // The level manager is tested first, since between levels there is none for Level() to return.
  const auto isFreePlay = [] {
    return LevelManager::THIS() && Level().TakesInput() && !Level().IsTutorialStepPending();
  };
  // The count of steps to take before a restart begins at 1 and goes back to 1 on a new level. The
  // bound of 12 therefore applies to a single level, and FAIL is reached when one level holds the
  // player through all its launches.
  for (int steps = 1, level = 1; steps < 12; ++steps) {
    for (int taken = 0; taken < steps;) {
      game->Until([&] { return TutorialAsks() || isFreePlay() || game->CanTap("playBtn") || game->CanTap("Collect"); });
      if (TutorialAsks()) {
        FollowTutorial(*game);
        ++taken;
      } else {
        // Outside a step the player plays on, starts the next level or collects a reward, so that
        // the game reaches its next lesson by itself.
        game->Run(isFreePlay() ? "play" : game->CanTap("playBtn") ? "tap playBtn\nwait 1" : "tap Collect\nwait 1");
      }
      if (!Player().IsFtueRunning()) return;
      // The exchange stores the new level and yields the old one, so this holds once per change of
      // level.
      if (std::exchange(level, Player().CurrentMatchThreeLevel()) != level) steps = 1, taken = 0;
    }
    game->Restart();
  }
  FAIL() << "stuck at level " << Player().CurrentMatchThreeLevel();
}

}  // namespace
}  // namespace Quindle
