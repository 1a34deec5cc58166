/*
 * Deals and reshuffles boards on a running level and checks that the player ends up with one that
 * has a move and no ready match. Tests reach a dead board by turning the one striped piece of a
 * pattern without moves into a plain one, then wait for GameState::RegenLevel. The hint for an
 * idle player and the clock at the start of a timed level are covered as well.
 */
#include "core/transition/scene_names.h"
#include "level/level_fixture.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scenes.h"
#include "support/pattern_level.h"

namespace Quindle {
namespace {

class Deal : public LevelTest {
 protected:
  static MatchEngine& Engine() { return *Level().match; }
  // Expects a settled board in which each cell holds a piece, since the items are used unchecked.
  // Visibility is part of being playable, because a reshuffle hides pieces for a while.
  static void ExpectPlayable() {
    EXPECT_TRUE(Engine().combineManager.GetMatches().empty());
    EXPECT_TRUE(Engine().ai.IsMovePossible(false));
    for (const Ref<Square>& cell : Level().GetSquaresArray()) EXPECT_TRUE(cell->item->sprRenderer->Enabled());
  }
};

TEST_F(Deal, AReadyMatchInTheTextIsRecolouredAndScoresNothing) {
  // The three pieces in the corner are the ready match; the striped one far from them supplies the
  // move.
  Start(PatternLevel{.pieces = {{{0, 0}, "0,5"}, {{1, 0}, "0,5"}, {{2, 0}, "0,5"}, {{8, 8}, "1,0"}}}.Text());
  ExpectPlayable();
  EXPECT_EQ(Level().score.Score(), 0);
}

TEST_F(Deal, ABoardThatCannotBeGivenAMoveGetsStripes) {
  // The bare pattern has no move, so dealing gives up, logs its error once and puts a single
  // striped piece on the board.
  Launch(PatternLevel{}.Text());
  game->ExpectError("Failed to generate level: 2 in 50 iterations");
  JumpIntoLevel(*game);
  game->Wait(1);
  EXPECT_EQ(game->ExpectedErrors().size(), 1u);
  EXPECT_EQ(Count(ItemsTypes::VERTICAL_STRIPPED), 1);
}

TEST_F(Deal, AnIdlePlayerIsShownTheMoveUntilTheyMakeIt) {
  Start(LevelText("0/20", OUT_OF_REACH));
  EXPECT_FALSE(Node::FindActive("HintBorder(Clone)"));
  Item& striped = *Level().GetSquare(6, 6)->item;
  striped.currentType = ItemsTypes::NONE;
  const auto nudged = [] {
    return std::ranges::any_of(Engine().queries.GetItems(), [](const Ref<Item>& item) {
      return item->anim->CurrentState().starts_with("hintMove");
    });
  };
  // Nothing may be nudged during the first 5 seconds, and the hint must follow soon after.
  game->Wait(5);
  EXPECT_FALSE(nudged());
  game->Until(nudged, "the hint", 2);
  EXPECT_TRUE(Node::FindActive("HintBorder(Clone)"));
  Match();
  game->Wait(0.3);
  EXPECT_FALSE(Node::FindActive("HintBorder(Clone)") || nudged());
}

TEST_F(Deal, ADeadBoardIsReshuffledForFreeAroundItsWiredPieces) {
  Start(PatternLevel{.pieces = {{{8, 8}, "1,0"}}, .cells = {{{4, 4}, "130"}}}.Text());
  const Ref<Item> wired = Level().GetSquare(4, 4)->item;
  Item& onlyMove = *Level().GetSquare(8, 8)->item;
  // Without its stripe and with the colour that the pattern has there, this piece no longer offers
  // a move.
  onlyMove.currentType = ItemsTypes::NONE;
  onlyMove.SetColor(PatternLevel::ColorAt({8, 8}));

  Await(GameState::RegenLevel);
  Settle(*game);
  ExpectPlayable();
  EXPECT_EQ(Engine().reshuffle.nNoMoreMatchesCount, 1);
  // The wired cell must hold the same piece as before, not just one that looks alike.
  EXPECT_EQ(Level().GetSquare(4, 4)->item, wired);
  // The limit is untouched, so the reshuffle costs the player no move.
  EXPECT_EQ(Level().Limit, 20);
}

TEST_F(Deal, ReshuffledPiecesStayHiddenUntilTheirHopLandsOrShowAtOnceWithoutAHop) {
  for (const bool hops : {true, false}) {
    SCOPED_TRACE(hops ? "with hops" : "without");
    Start(PatternLevel{.pieces = {{{8, 8}, "1,0"}}}.Text());
    Item& onlyMove = *Level().GetSquare(8, 8)->item;
    onlyMove.currentType = ItemsTypes::NONE;
    onlyMove.SetColor(PatternLevel::ColorAt({8, 8}));
    if (!hops) Engine().reshuffle.prefabNoMoreMatchBlend = nullptr;

    Await(GameState::RegenLevel);
    const auto hidden = [] {
      return std::ranges::count_if(Level().GetSquaresArray(), [](const Ref<Square>& cell) {
        // A cell can be without a piece while the board is rebuilt, hence the check before its
        // renderer is asked.
        return cell->item && !cell->item->sprRenderer->Enabled();
      });
    };
    // The peak is kept while waiting, since the pieces are visible again by the time the wait
    // ends.
    int mostHidden = 0;
    bool flew = false;
    game->Until([&] {
      mostHidden = std::max(mostHidden, static_cast<int>(hidden()));
      // Just the first hop seen is measured; later on it may be in flight, at another size.
      if (const Ref<Node> hop = Node::FindActive("NoMoreMatchBlend"); hop && !flew) {
        flew = true;
        // Before it takes off, a hop looks as large as the piece it stands for.
        const Ref<SpriteRenderer> look = hop->GetInChildren<SpriteRenderer>();
        EXPECT_EQ(look->GetNode().WorldScale(), Level().GetSquare(0, 0)->item->sprRenderer->GetNode().WorldScale());
      }
      return Level().GameStatus == GameState::Playing;
    });
    EXPECT_EQ(flew, hops);
    // With hops some pieces must have been hidden at some point, and without them none at all.
    EXPECT_EQ(mostHidden > 0, hops);
    Settle(*game);
    ExpectPlayable();
  }
}

TEST_F(Deal, ATimedLevelRingsItsClockForTheLengthOfTheClockClip) {
  Launch(LevelText("1/60", OUT_OF_REACH));
  Scenes::Load(SceneNames::LEVEL);
  game->Until([] { return Node::FindActive("LevelStartTimeBased(Clone)"); }, "the clock");
  const double rang = game->Seconds();
  const Ref<Node> clock = Node::FindActive("LevelStartTimeBased(Clone)");
  const float length = clock->Get<ClipPlayer>()->FindClip(clock->Name())->Length();
  // Rules out an empty clip, for which the timing below would hold even if the clock vanished at
  // once.
  EXPECT_GT(length, 0.5f);
  // The reference turns false when the clock's node is gone, which marks the end of the ringing.
  game->Until([&] { return !clock; }, "its end");
  EXPECT_NEAR(game->Seconds() - rang, length, 0.05);
}

}  // namespace
}  // namespace Quindle
