/*
 * Plays whole levels through the harness and checks what they leave behind: lives, coins, skill
 * points, stars, analytics and the board itself. Most tests start the fixture's made level, act by
 * swipes, taps or direct changes to the level's state, and let game time run until a state is
 * reached. Numbers that the game is about to change are read beforehand and compared afterwards,
 * so the place of those reads matters.
 */
#include "driver/sight.h"
#include "level/ads/free_booster_ad_panel.h"
#include "level/level_fixture.h"
#include "level/popups/level_reward_popup.h"
#include "match/match_engine.h"
#include "platform/data/prefs.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Quindle {
namespace {

using LevelPlay = LevelTest;

TEST_F(LevelPlay, TheLastGoalOnTheLastMoveWinsAndPaysOnce) {
  // One move and three pieces: the same swap meets the goal and uses up the limit, so the win has
  // to take precedence over running out.
  Start(LevelText("0/1", "ITEM1:3"));
  const int coins = Player().CoinsCount();
  // Entering the level has taken one of five lives; the win gives it back.
  EXPECT_EQ(Lives(), 4);
  Match();
  Await(GameState::Win);

  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 3);
  EXPECT_EQ(Player().StarsCollected(), 1);
  EXPECT_GT(Level().bonus.bonusCount, 5) << "the striped piece pays a coin";
  EXPECT_EQ(Player().CoinsCount(), coins + Level().bonus.bonusCount);
  // The 250 points at the start plus the level's SPDeltaWin of 10.
  EXPECT_EQ(Prefs::GetInt("SkillPoints"), 260);
  EXPECT_EQ(Prefs::GetInt("Level.002.StarsCount"), 1);
  EXPECT_TRUE(MetaIngameDataBridge::Instance().levelCompleted);
  EXPECT_EQ(MetaIngameDataBridge::Instance().starsEarned, 1);
  EXPECT_EQ(MetaIngameDataBridge::Instance().levelRewardCoins, Level().bonus.bonusCount);
  EXPECT_EQ(LevelOvers(), 1u);
  EXPECT_TRUE(Reported({"level_id", 2}) && Reported({"level_win", "won"}));
  // The coins' line is placed where the layout put its place.
  game->Run("until +" + std::to_string(Level().bonus.bonusCount));
  const LevelRewardPopup& popup = *Level().objects.rewardPopup;
  EXPECT_EQ(popup.rewardParent->Find("CoinRewardLine(Clone)")->Position(), popup.objlayoutRef->Child(0).Position());
}

// The board's cells, in pixels, as the screen shows them.
Rect BoardOnScreen() {
  const LevelManager& level = CurrentLevel();
  const Vec2 half = Vec2(level.squareWidth, level.squareHeight) / 2.f;
  // Inside out at first, so that the first square replaces both corners.
  Rect board{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Ref<Square>& square : level.GetSquaresArray()) {
    board.min = glm::min(board.min, Camera::WorldToScreen(square->Position() - half));
    board.max = glm::max(board.max, Camera::WorldToScreen(square->Position() + half));
  }
  return board;
}

// Shrinking, widening and growing by much, as a person drags a window's corner.
TEST_F(LevelPlay, TheBoardFitsTheWindowInTheFrameOfAResize) {
  // A board of its own, larger than the fixture's seven by seven.
  std::string nineByNine = "SIZE 9/9\nLIMIT 0/10\nSTARS 300/600/900\nTARGETS ITEM1:900\nCOLOR LIMIT 5\n";
  for (int row = 0; row < 9; ++row) nineByNine += "10 10 10 10 10 10 10 10 10\n";
  for (int row = 0; row < 9; ++row) nineByNine += "9,0 9,0 9,0 9,0 9,0 9,0 9,0 9,0 9,0\n";
  Launch(nineByNine, {.offline = true, .level = 2, .noTutorial = true, .size = {640, 900}});
  JumpIntoLevel(*game);
  // 720x1100 is reached twice, from different sizes, and 421x961 differs from the size before by a
  // single pixel each way.
  for (const Vec2 size : {Vec2(540, 960), Vec2(720, 1100), Vec2(420, 960), Vec2(421, 961), Vec2(720, 1100)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Screen::SetSize(size);
    // A single step, so a board that catches up with the window a frame late fails.
    game->Step();
    const Rect board = BoardOnScreen();
    const Rect room = Level().objects.boardArea->WorldRect();
    const Rect roomOnScreen{Camera::WorldToScreen(room.min), Camera::WorldToScreen(room.max)};
    EXPECT_GE(board.min.x, 0);
    EXPECT_LE(board.max.x, size.x);
    // Sideways the window is the bound, but up and down it is the area that the layout leaves for
    // the board, with a pixel to spare for rounding.
    EXPECT_GE(board.min.y, roomOnScreen.min.y - 1);
    EXPECT_LE(board.max.y, roomOnScreen.max.y + 1);
    // Not the size that the window before had room for: framing it again, once all has settled, changes nothing.
    const Camera& camera = *Level().objects.camera;
    const float viewSize = camera.orthographicSize;
    Level().camera.FrameLevel();
    EXPECT_NEAR(camera.orthographicSize, viewSize, 1e-3f);
  }
}

// The result is the scaled number of pieces collected over the scaled number wanted, not an
// average of the goals' own percentages.
TEST_F(LevelPlay, GoalsWeighInTheCompletionOnlyAsTheLevelSetsThem) {
  Start(LevelText("0/10", "ITEM1:10,ITEM2:10,ITEM3:5"));
  std::vector<TargetData>& targets = Level().LC->targets;
  // Collected are 6 of 10, 0 of 10, and 5 of 5: the surplus of two behind -2 must not count.
  targets[0].left = 4;
  targets[1].left = 10;
  targets[2].left = -2;
  using enum TargetType;
  // With ITEM1 at 1 and ITEM3 at 2 this is (6 + 5 * 2) / (10 + 5 * 2) = 80 percent; an average of
  // 60 and 100 weighted alike would give about 87. No scales, or scales only for types that are no
  // goals here, must give 0 instead of dividing by nothing.
  for (const auto& [scales, percent] :
       std::initializer_list<std::pair<std::map<TargetType, float>, float>>{{{}, 0},
                                                                            {{{SCORE, 1}, {ITEM4, 5}}, 0},
                                                                            {{{ITEM1, 1}}, 60},
                                                                            {{{ITEM1, 1}, {ITEM2, 1}}, 30},
                                                                            {{{ITEM1, 1}, {ITEM2, 2}}, 20},
                                                                            {{{ITEM1, 1}, {ITEM3, 2}}, 80}}) {
    Level().goals.targetTypeCompletionScales = scales;
    EXPECT_FLOAT_EQ(Level().goals.GetPercentTargetsCompleted(false), percent) << scales.size();
  }
}

TEST_F(LevelPlay, AMatchLeftOnTheBoardAfterTheLastDetonationIsTakenBeforeTheWin) {
  Start(LevelText("0/1", "ITEM1:3"));
  Match();
  // After the striped piece has gone off.
  game->Until([] {
    // All four conditions are needed: the bonus phase runs, its skip hint shows, no powerup is
    // left to go off, and nothing is moving. Only then can the match made below be the last thing
    // on the board.
    return Level().gameStatus() == GameState::PreWinAnimations && Level().objects.goPreWinAnimSkipText->ActiveSelf() &&
           Level().preBoosts.GetAllExtaItems().empty() && Level().IsBoardAtRest();
  });
  const int score = Level().score.Score();
  for (int col = 0; col < 3; ++col) {
    Item& piece = *Level().GetSquare(col, 6)->item;
    // Recolouring is meant for plain pieces, so the test stops if a powerup has come to lie here.
    ASSERT_EQ(piece.currentType, ItemsTypes::NONE);
    piece.SetColor(0);
  }
  // Proves that the three pieces do form a match; without this the empty list after the win would
  // say nothing.
  ASSERT_FALSE(Level().match->combineManager.GetMatches().empty());
  Await(GameState::Win);

  EXPECT_TRUE(Level().match->combineManager.GetMatches().empty());
  EXPECT_GT(Level().score.Score(), score);
}

TEST_F(LevelPlay, LeftOverSecondsBecomePowerupsAndASkipStillPaysForThem) {
  // A limit that starts with 1 counts seconds, one that starts with 0 counts moves.
  Start(LevelText("1/60", "ITEM1:3"));
  Match();
  game->Until("SkipText");
  // Five seconds make one powerup and a started five counts in full: 58 seconds left give (58 + 4)
  // / 5 = 12.
  const int conversions = (Level().MovesLeft + 4) / 5;
  const int score = Level().score.Score();
  game->Run("tap 3,3\nexpect gameState Win");
  // Read straight after the skip but compared three seconds later, so the coins must have been
  // paid in full at once, with nothing added to the bonus since.
  const int coins = Player().CoinsCount();
  game->Wait(3);

  EXPECT_EQ(Level().score.Score(), score + 100 * conversions);
  // Five for the win, one for each powerup and one for the striped piece, as the least.
  EXPECT_GE(Level().bonus.bonusCount, 5 + conversions + 1);
  EXPECT_EQ(coins, UserData::DEF_COINS + Level().bonus.bonusCount);
}

// Late in a level a video offers a powerup for the board; a win ends the offer, also while it is flying in.
TEST_F(LevelPlay, TheWinTakesTheVideoOfferAway) {
  // A video needs a connection, so offline is not requested here. The language makes the skip hint
  // appear in German, which is the text awaited below.
  Launch(LevelText("0/10", "ITEM1:3"), {.level = 30, .noTutorial = true, .language = "German"});
  JumpIntoLevel(*game);
  const Node& offer = *FreeBoosterAdPanel::Instance()->powerUpPanel;
  // The offer adds a panel beside its siblings as it flies in, so a higher count marks the moment
  // before it has landed.
  const int panels = offer.Parent()->ChildCount();
  // Setting the limit brings the late part of the level without playing six moves.
  Level().Limit = 4;
  game->Until([&] { return offer.Parent()->ChildCount() > panels; }, "the offer to fly in");
  Match();
  Await(GameState::PreWinAnimations);
  game->Until("Zum Überspringen tippen");
  EXPECT_FALSE(offer.ActiveInHierarchy());
  Await(GameState::Win);
  EXPECT_FALSE(offer.ActiveInHierarchy());
}

TEST_F(LevelPlay, TheFirstLevelTurnsItsSpareMovesIntoPowerupsToo) {
  // Built without Launch, so no recorder is provided and LevelOvers() would stay at 0 in this
  // test.
  game.emplace(HarnessOptions{.offline = true, .level = 1, .noTutorial = true, .beforeServices = [] {
                                Resources::Override("Levels/1", LevelText("0/10", "ITEM1:3"));
                              }});
  JumpIntoLevel(*game);
  Match();
  Await(GameState::PreWinAnimations);
  // Must be read before the win, by which time the spare moves have been turned into powerups.
  const int spare = Level().MovesLeft;
  const int score = Level().score.Score();
  Await(GameState::Win);
  EXPECT_EQ(spare, 9);
  EXPECT_EQ(Level().Limit, 0);
  // A lower bound, as the powerups may score more than the 100 that each move brings.
  EXPECT_GE(Level().score.Score(), score + 100 * spare);
}

TEST_F(LevelPlay, ABadSwapIsFreeAndADoubleTapOnAPowerupCostsAMove) {
  Start(LevelText("0/9", OUT_OF_REACH));
  // The swap exchanges colours 3 and 4 in the top row and lines up nothing, and 3,3 holds a plain
  // piece, so neither may touch the limit.
  game->Run("swipe 4,0 5,0\nsettle\nwait 1\ntap 3,3\ntap 3,3\nsettle\nexpect limit 9");
  // The striped piece goes off by itself on a double tap, for one move.
  game->Run("wait 1\ntap 6,6\ntap 6,6\nsettle\nexpect limit 8");
  EXPECT_GT(Level().score.Score(), 0);
}

TEST_F(LevelPlay, AReleaseAnywhereEndsTheDrag) {
  Start(LevelText("0/9", OUT_OF_REACH));
  // The drag begins on 2,0 and is released outside the window. The pointer then moves to 2,1 with
  // no button down; were the drag still alive, this would be the swap that matches, costing a move
  // and changing the colour at row 0, column 2.
  Input::FeedPointerButton(CellPixels({2, 0}), true);
  game->Step();
  Input::FeedPointerButton({-5, -5}, false);
  game->Step();
  Input::FeedPointerMove(CellPixels({2, 1}));
  game->Run("wait 1\nexpect limit 9\nexpect board.0.2.color 1");
}

TEST_F(LevelPlay, TheClockStartsWithTheFirstMoveStandsInMenusAndStopsAtZero) {
  Start(LevelText("1/9", OUT_OF_REACH));
  game->Run("wait 3\nexpect limit 9");
  Match();
  // The back key opens the pause menu, and the time read there has to hold for three more seconds.
  // The help window is put to the same test of pausing further down.
  game->Run("wait 1\nback\nwait 1\nexpect gameState Pause");
  const int left = Level().Limit;
  game->Wait(3);
  EXPECT_EQ(Level().Limit, left);
  EXPECT_LT(left, 9);
  game->Run("back\nwait 0.5\nexpect gameState Playing\ntap HelpButton\nwait 2\nexpect gameState Pause\ntap GotIt");

  // As between a double tap and its cascade.
  game->Run("settle");
  Level().bWaitingToStartFall = true;
  // Nine seconds outlast whatever is left, so the clock has to stop at 0 instead of going below
  // it, and the level may not fail while the board still waits to fall. Once the flag is cleared,
  // the failure follows within about a second.
  game->Run("wait 9\nexpect limit 0\nexpect gameState Playing");
  Level().bWaitingToStartFall = false;
  game->Run("wait 1.1\nexpect gameState PreFailed");
}

// A level with too many goals for the analysts' text reports none, and keeps the text that was stored.
TEST_F(LevelPlay, QuittingCountsAsALossOnlyPastHalfTheLimit) {
  constexpr char SIX_GOALS[] = "ITEM1:900,ITEM2:900,ITEM3:900,ITEM4:900,ITEM5:900,ITEM6:900";
  // Of ten moves, five left means exactly half is used, which costs nothing; four left means six
  // are used, and the loss takes 15 from 250.
  for (const auto& [left, points, goals, text] :
       {std::tuple(5, 250, OUT_OF_REACH, R"({"ITEM1:"0})"), {4, 235, SIX_GOALS, ""}}) {
    Start(LevelText("0/10", goals));
    Level().Limit = left;
    // Planted so that the second case can show that the stored text is left alone.
    Prefs::SetString("TargetsAndPercentCompletion", "earlier");
    game->Run("tap Pause\ntap Exit");
    game->Until([] { return !LevelManager::THIS(); });
    // The default stands in where quitting has stored no points.
    EXPECT_EQ(Prefs::GetInt("SkillPoints", 250), points);
    EXPECT_TRUE(Reported({"level_win", "skip"}) && Reported({"Targets", text}));
    EXPECT_EQ(Prefs::GetString("TargetsAndPercentCompletion"), *text ? text : "earlier");
    // The pause menu was open when the level was left, and the main scene must not inherit its
    // stopped time.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Lives(), 4);
  }
}

// Ten hours hold two full spans of four, which would take 2 * 3 = 6 points, but the maximum caps
// that at 5: 250 becomes 245. The further hour completes no new span and may not take anything
// again.
TEST_F(LevelPlay, TimeAwayLowersTheSkillPointsOnce) {
  Start(LevelText(
      "0/9", OUT_OF_REACH,
      "offlineSkillPtReduction_XHrs 4\nofflineSkillPtReduction_AmtPerXHrs 3\nofflineSkillPtReduction_AmtMax 5\n"));
  game->Clock(10 * 3600);
  game->Clock(3600);
  EXPECT_EQ(Prefs::GetInt("SkillPoints"), 245);
}

TEST_F(LevelPlay, ALevelThatCannotBePlayedSendsThePlayerHomeWithTheirLife) {
  // First a text with a size and nothing else, then no text at all.
  for (const auto& text : {std::optional<std::string>("SIZE 12/12\n"), std::optional<std::string>()}) {
    Launch(text);
    // Announced before the jump, since the error comes while the level loads.
    game->ExpectError("evel 2");
    JumpIntoLevel(*game);
    game->Run("back\ntap Home");
    game->Until([] { return !LevelManager::THIS(); });
    EXPECT_EQ(game->ExpectedErrors().size(), 1u);
    // Still five, unlike after quitting a level that could be played.
    EXPECT_EQ(Lives(), 5);
  }
}

TEST_F(LevelPlay, ChosenBoostersAreSpentAndPlacedAndTheFreeOneIsOnlyPlaced) {
  Launch(LevelText("0/9", OUT_OF_REACH));
  const int combos = Player().BoosterQuantity(BoostType::Stripes_Explosive);
  const int rainbows = Player().BoosterQuantity(BoostType::Rainbow);
  // Boosters go into the bridge after the launch and before the jump, because the level picks them
  // up on entry.
  MetaIngameDataBridge::Instance().AddPreGameBooster(BoostType::Stripes_Explosive);
  MetaIngameDataBridge::Instance().FreeBooster = BoostType::Rainbow;
  JumpIntoLevel(*game);

  EXPECT_EQ(Count(ItemsTypes::RAINBOW), 1);
  EXPECT_EQ(Count(ItemsTypes::EXPLOSIVE), 1);
  // One from the combined booster and one that the level's text places at 6,6.
  EXPECT_EQ(Count(ItemsTypes::VERTICAL_STRIPPED) + Count(ItemsTypes::HORIZONTAL_STRIPPED), 2);
  EXPECT_EQ(Player().BoosterQuantity(BoostType::Stripes_Explosive), combos - 1);
  EXPECT_EQ(Player().BoosterQuantity(BoostType::Rainbow), rainbows);
  EXPECT_FALSE(Level().preBoosts.HasPreBoosts());
}

// What the toast tells of is on the board, so the toast must leave every cell in sight.
TEST_F(LevelPlay, TheToastOfAFreeBoosterCoversNoCell) {
  Launch(LevelText("0/9", OUT_OF_REACH));
  MetaIngameDataBridge::Instance().FreeBooster = BoostType::Rainbow;
  JumpIntoLevel(*game);
  game->Until("FeedbackItem/Toast");
  const Rect toast = Sight::Find("FeedbackItem/Toast").at(0)->WorldRect();
  // Cells are tested by their centres, in the same world coordinates as the toast.
  for (const Ref<Square>& cell : Level().GetSquaresArray()) EXPECT_FALSE(toast.Contains(cell->Position()));
}

TEST_F(LevelPlay, ThePlaneDropsWhatTheBoardHasRoomForAndHandsItBack) {
  Start(LevelText("0/9", OUT_OF_REACH));
  // Together with the striped piece, 46 firecrackers fill 47 of the 49 cells. Two plain pieces are
  // left for three items, so both TNTs land and the rainbow, last in the list, does not.
  Level().preBoosts.SetBoost(BoostType::Firecrackers, 46);
  Level().StartRoutine(Level().plane.Deliver({ItemsTypes::TNT, ItemsTypes::TNT, ItemsTypes::RAINBOW}));
  Await(GameState::NPCPlaneAnim);
  // The plane must give the game back even though it could not drop everything.
  game->Run("settle\nexpect gameState Playing");
  EXPECT_EQ(Count(ItemsTypes::TNT), 2);
  EXPECT_EQ(Count(ItemsTypes::RAINBOW), 0);
}

TEST_F(LevelPlay, TheSameSeedGivesTheSameGame) {
  std::vector<Json> ends;
  for (int run = 0; run < 2; ++run) {
    Start(LevelText("0/9", OUT_OF_REACH));
    game->Run("play 4");
    ends.push_back(game->State());
  }
  // Four of nine moves are really used; otherwise two games in which nothing happened would pass
  // as equal.
  EXPECT_EQ(ends[0]["limit"], Json(5));
  EXPECT_EQ(ends[0].Dump(), ends[1].Dump());
}

}  // namespace
}  // namespace Quindle
