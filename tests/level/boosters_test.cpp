/*
 * Uses the boosters on a running level of 7 by 7 cells and checks what they clear, cost and lock.
 * A booster is chosen through its button or started directly on the panel, its effect is awaited
 * through the level's animation flag, and the board is compared with the pieces noted beforehand.
 * Other tests cover the hint, the clock, the unlock count read from a level's text and the gifts
 * for watching videos. Board, limit and panel are reached through statics, so each test enters a
 * level of its own first.
 */
#include "board/generators/item_generator.h"
#include "board/generators/item_generator_manager.h"
#include "board/obstacles/large_obstacle.h"
#include "core/player/ad_booster_data.h"
#include "core/popups/popup_manager.h"
#include "level/booster_effects/boost_animation.h"
#include "level/booster_panel/boost_icon.h"
#include "level/booster_panel/booster_panel.h"
#include "level/level_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Quindle {
namespace {

using enum BoostType;

class Boosters : public LevelTest {
 protected:
  static constexpr int ALL_UNLOCKED = 30;

  void Enter(int level, const std::string& text = LevelText("0/10", OUT_OF_REACH)) {
    Launch(text, {.level = level, .noTutorial = true});
    JumpIntoLevel(*game);
  }
  void Press(BoostType kind) { game->Tap("Boost" + EnumName(kind) + "/Button"); }
  static BoosterPanel& Panel() { return *BoosterPanel::Instance(); }
  static std::vector<Ref<Item>> Pieces() {
    std::vector<Ref<Item>> pieces;
    for (const Ref<Square>& square : Level().GetSquaresArray()) pieces.push_back(square->item);
    return pieces;
  }
  static bool IsGone(const Ref<Item>& piece) { return !piece || piece->Destroying() || piece->IsDestroyed(); }
  void AwaitEffect() {
    // Without this check an effect that never began would pass as one that has ended.
    ASSERT_TRUE(Level().bBoostAnimationActive);
    game->Until([] { return !Level().bBoostAnimationActive; }, "the effect to end");
  }
  void ExpectPlayableAtNoCost() {
    Settle(*game);
    // The 10 is the limit in the default text of Enter, so this helper suits levels made from that
    // text in which no move was spent.
    EXPECT_EQ(Level().Limit, 10);
    EXPECT_EQ(std::ranges::count_if(Pieces(), IsGone), 0);
    EXPECT_EQ(Panel().ActivatedBoostType(), None);
  }
};

TEST_F(Boosters, EachClearsItsAreaForOneBoosterAndNoMove) {
  // The functions take the distance in columns and rows from the tapped cell 2,3. The meteor area
  // is 5 by 5 without its corners, where 2 + 2 is not below 4, which leaves 21 cells.
  const std::pair<BoostType, bool (*)(int, int)> areas[] = {
      {Shovel, [](int dx, int dy) { return dx == 0 && dy == 0; }},
      {ClearRowLR, [](int, int dy) { return dy == 0; }},
      {ClearColTB, [](int dx, int) { return dx == 0; }},
      {MeteorShower, [](int dx, int dy) { return dx <= 2 && dy <= 2 && dx + dy < 4; }}};
  Enter(ALL_UNLOCKED);
  for (const auto& [kind, inArea] : areas) {
    SCOPED_TRACE(EnumName(kind));
    JumpIntoLevel(*game);
    const auto before = Pieces();
    Press(kind);
    game->Run("tap 2,3");
    AwaitEffect();
    // The pieces noted before the tap are tested, not the cells, because others may have fallen
    // into the gaps. The index runs by rows: i % 7 is the column and i / 7 the row.
    for (int i = 0; i < 49; ++i) EXPECT_EQ(IsGone(before[i]), inArea(std::abs(i % 7 - 2), std::abs(i / 7 - 3))) << i;
    ExpectPlayableAtNoCost();
    EXPECT_EQ(Player().BoosterQuantity(kind), 2);
    EXPECT_EQ(Level().report.LossRecord().BoostersUsed, (std::vector<ItemCountTuple<BoostType>>{{kind, 1}}));
  }

  JumpIntoLevel(*game);
  const Ref<Item> moved = Level().GetSquare(5, 0)->item;
  Press(Hand);
  game->Run("swipe 5,0 6,0");
  ExpectPlayableAtNoCost();
  EXPECT_EQ(moved->square->col, 6);
  EXPECT_EQ(Player().BoosterQuantity(Hand), 2);
  // A second record of the same play lists the first one's tallies before its own.
  const std::vector<ItemCountTuple<BoostType>> hand{{Hand, 1}};
  EXPECT_EQ(Level().report.LossRecord().BoostersUsed, hand);
  EXPECT_EQ(Level().report.LossRecord().BoostersUsed, (std::vector<ItemCountTuple<BoostType>>{{Hand, 1}, {Hand, 1}}));
}

// A wide object has no piece to take the tap: the tap lands on the object and then on the cell under the pointer.
TEST_F(Boosters, TheShovelDigsIntoAWideObstacleAndAGenerator) {
  Enter(ALL_UNLOCKED, LevelText("0/10", OUT_OF_REACH, "Large Obstacles |[2,4,1,1,2]\nItem Generators |[4,1,2,0,1]\n"));
  const auto layers = [] { return Level().largeObstacleManager.At(*Level().GetSquare(2, 4))->LayersLeft(); };
  const auto stages = [] {
    return Level().itemGeneratorManager.GetItemGeneratorAt(4, 1)->igInst->StagesLeftToCollect();
  };
  const int layersBefore = layers();
  const int stagesBefore = stages();
  // Both taps hit another cell than the one the object is looked up by, 2,4 and 4,1. Although a
  // tap lands twice, each object may lose just one layer or stage.
  for (const char* cell : {"3,5", "5,2"}) {
    SCOPED_TRACE(cell);
    Press(Shovel);
    game->Run(std::string("tap ") + cell);
    AwaitEffect();
    Settle(*game);
  }
  EXPECT_EQ(layers(), layersBefore - 1);
  EXPECT_EQ(stages(), stagesBefore - 1);
  EXPECT_EQ(Player().BoosterQuantity(Shovel), 1);
}

TEST_F(Boosters, TheEffectsWithoutAButtonEndToo) {
  Enter(ALL_UNLOCKED);
  for (const eClearLine line : {eClearLine::RightToLeft, eClearLine::BottomToTop}) {
    const Ref<Item> last = Level().GetSquare(0, 0)->item;
    Panel().ActivateBoosterClearLine(*Level().GetSquare(0, 0), static_cast<int>(line));
    AwaitEffect();
    EXPECT_TRUE(IsGone(last));
    ExpectPlayableAtNoCost();
  }
  Panel().ActivateBoosterRandomColor(*Level().GetSquare(3, 3)->item);
  ExpectPlayableAtNoCost();

  Panel().ActivateBoosterMeteorShower(*Level().GetSquare(3, 3));
  // The replaced area points far beyond the 7 by 7 board, so there is nothing to strike, and the
  // effect has to end all the same.
  Node::FindAll<BoostAnimation>().at(0)->MSS.aoe = {{40, 40}};
  ExpectPlayableAtNoCost();
}

TEST_F(Boosters, AMeteorTurnsInDepthByItsCellsPlaceOnTheScreen) {
  Enter(ALL_UNLOCKED);
  Panel().ActivateBoosterMeteorShower(*Level().GetSquare(3, 3));
  MeteorShowerSettings& settings = Node::FindAll<BoostAnimation>().at(0)->MSS;
  settings.MeteorRotF = {24, 12};
  settings.MeteorRotOff = {-30, 6};
  game->Until([] { return Node::FindAll<Meteor>().size() >= 3; }, "three meteors");
  const Vec2 half = Screen::Size() / 2.f;
  for (const Ref<Meteor>& meteor : Node::FindAll<Meteor>()) {
    const Vec2 s = Camera::WorldToScreen(meteor->sq->Position());
    const Vec2 tilt = meteor->GetNode().LocalTilt();
    // The axes cross: the vertical place sets tilt.x and the horizontal place tilt.y. A cell at
    // the centre of the screen gets just the offsets, -30 and 6, and one where s.x is the full
    // width would get 6 + 24 = 30 for tilt.y.
    EXPECT_NEAR(tilt.x, -30 + 12 * (s.y - half.y) / half.y, 1e-3f);
    EXPECT_NEAR(tilt.y, 6 + 24 * (s.x - half.x) / half.x, 1e-3f);
    EXPECT_FLOAT_EQ(meteor->GetNode().LocalRotation(), 0);
  }
}

TEST_F(Boosters, AChoiceLocksTheOthersAndIsCancelledForFree) {
  Enter(10);
  EXPECT_TRUE(game->IsShown("Lvl 14"));
  EXPECT_FALSE(game->IsShown("BoostHand"));
  EXPECT_EQ(Panel().NumOfInGameBoostersAvailable(), (std::vector{Shovel, ClearRowLR}));

  Press(Shovel);
  EXPECT_EQ(Panel().ActivatedBoostType(), Shovel);
  EXPECT_TRUE(Panel().GetBoostIconOfType(ClearRowLR)->IsLocked());
  Press(Shovel);
  // With the choice withdrawn by the second press, this tap digs nothing.
  game->Run("tap 3,3");
  ExpectPlayableAtNoCost();
  EXPECT_FALSE(Panel().GetBoostIconOfType(ClearRowLR)->IsLocked());
  EXPECT_EQ(Player().BoosterQuantity(Shovel), 3);
}

// The outline shows a move, while the player has chosen to aim at a cell instead.
TEST_F(Boosters, AnAimedBoosterTakesTheHintAwayUntilItIsLetGo) {
  Enter(10);
  // The board's striped piece would be the hint, which has no outline.
  Level().GetSquare(6, 6)->item->currentType = ItemsTypes::NONE;
  const auto outlined = [] { return Node::FindActive("HintBorder(Clone)") != nullptr; };
  game->Until(outlined, "the hint");
  Press(Shovel);
  EXPECT_FALSE(outlined());
  // Once the shovel is let go the hint has to be back within 10 seconds, so 15 without it show
  // that the aim holds it back.
  game->Wait(15);
  EXPECT_FALSE(outlined());
  Press(Shovel);
  game->Until(outlined, "the hint again", 10);
}

TEST_F(Boosters, TheClockStandsStillDuringAnEffectAndNotAfterLeavingOne) {
  Enter(ALL_UNLOCKED, LevelText("1/60", OUT_OF_REACH));
  Match();
  Settle(*game);
  Press(MeteorShower);
  game->Run("tap 3,3");
  const int seconds = Level().Limit;
  // A running clock would lose at least one whole second in 1.5.
  game->Wait(1.5);
  EXPECT_EQ(Level().Limit, seconds);

  // The level is entered again without waiting for the effect, so a pause left behind by it would
  // keep the limit at 60.
  JumpIntoLevel(*game);
  Match();
  game->Wait(3);
  EXPECT_LT(Level().Limit, 60);
}

TEST_F(Boosters, TheLevelBeforeCountsItsInLevelKindsOnItsFirstBoosterLine) {
  Enter(ALL_UNLOCKED);
  // Level 30 looks at the text of level 29. The first line of boosters decides, even when it is
  // empty. Blanks and a carriage return are skipped, and Bomb is not a kind used within a level,
  // so the four names give 3.
  for (const auto& [text, count] : std::initializer_list<std::pair<std::optional<std::string>, int>>{
           {"Available Boosts Shovel,Hand\nAvailable Boosts Shovel,Hand,MeteorShower\n", 2},
           {"\n\nAvailable Boosts  Shovel, Bomb,Hand,ClearRowLR \r\nAvailable Boosts \n", 3},
           {"Available Boosts \nAvailable Boosts Shovel\n", 0},
           {"TARGETS 0:10\n", 0},
           {std::nullopt, 0}}) {
    Resources::Override("Levels/29", text);
    EXPECT_EQ(BoosterPanel::PrevLevelInGameBoosterUnlocked(), count) << text.value_or("no text");
  }
}

TEST_F(Boosters, AVideoGivesABoosterToWhoHasNoneAndElseALatePowerup) {
  Launch(LevelText("0/10", OUT_OF_REACH), {.level = ALL_UNLOCKED, .noTutorial = true});
  game->Run("home");
  Resources::Override("Levels/29", "Available Boosts Shovel,Hand,ClearRowLR,ClearColTB,MeteorShower\n");
  const auto stock = Player().BoostersOwned();
  for (const auto& owned : stock) Player().RemoveBooster(owned.BoosterType, owned.Count);
  Player().WatchedAdBooster(2, "");
  JumpIntoLevel(*game);
  game->Run("tap FreeBoosterAd\nwait 40");
  EXPECT_EQ(Player().AllBoosterQuantity(), 1);
  EXPECT_FALSE(game->IsShown("FreeBoosterAd"));

  // That was the day's last.
  for (const auto& owned : stock)
    Player().RemoveBooster(owned.BoosterType, Player().BoosterQuantity(owned.BoosterType));
  JumpIntoLevel(*game);
  // With 5 moves left neither video is offered; with 4 the one for a powerup is, although the
  // day's booster videos are used up.
  Level().Limit = 5;
  game->Wait(3);
  EXPECT_FALSE(game->IsShown("FreeBoosterAd") || game->IsShown("FreePowerupAd"));
  Level().Limit = 4;
  game->Run("wait 3\ntap FreePowerupAd\nwait 40");
  // One of the 49 pieces starts out striped, so 48 are plain; fewer means that the video added a
  // powerup.
  EXPECT_LT(Count(ItemsTypes::NONE), 48);

  // A day later the count is back at 0, and the booster video returns for a player who owns none.
  game->Run("clock 86400\nwait 2");
  JumpIntoLevel(*game);
  EXPECT_TRUE(game->IsShown("FreeBoosterAd"));
  EXPECT_EQ(Player().AdBoosterData().WatchCount(), 0);
}

}  // namespace
}  // namespace Quindle
