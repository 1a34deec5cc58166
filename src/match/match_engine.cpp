#include "match/match_engine.h"

#include "board/level_view.h"
#include "match/effects/shuffle_effects.h"
#include "match/generation/game_field_anim.h"
#include "match/hints/ai.h"

namespace Quindle {
namespace {

// The board takes no move until the cascade is over and the last collected piece has landed, so neither may dawdle.
void QuickenPace(MatchEngine& engine) {
  engine.board.ingredientCollectSpeedRange = {0.7f, 0.9f};
  engine.cascade.fallDownWFS_03 = 0.15f;
  engine.cascade.fallDownWFS_05 = 0.05f;
  engine.detonations.delayEffectFirecracker = engine.detonations.delayEffectExplosive = 0.02f;
  // A rainbow's rays follow each other closely: a board of a dozen targets is done in well under a second.
  RainbowRays& rainbow = engine.rainbow;
  rainbow.effectRainbow_timeBetwRays = 0.035f;
  rainbow.effectRainbow_rayTime = 0.16f;
  rainbow.effectRainbow_itemGlowTime = 0.3f;
  rainbow.effectRainbow_rayHitDisapearDelay = 0.26f;
  rainbow.effectRainbow_expDelay = 0.05f;
}

// The looks and sounds that the level scene gives the parts, and the tuning it gives them.
void DressScene(MatchEngine& engine) {
  Reshuffle& reshuffle = engine.reshuffle;
  // The board is only some eight units high: a lower arc keeps the hops on it.
  reshuffle.noMoreMatchAnimCurvature = 2;
  reshuffle.noMoreMatchesJumpLandAnimDelay = -0.05f;
  reshuffle.prefabNoMoreMatchBlend = Fx::NoMoreMatchBlend;
  reshuffle.acNoMoreMatchItemMoveStart = Fx::NoMoreMatchTakeOff();
  reshuffle.acNoMoreMatchItemMoveStop = Fx::NoMoreMatchLanding();
  reshuffle.sndNoMoreMatchItemMoveStart = AudioClip::Named("shuffle_jump");
  reshuffle.sndNoMoreMatchItemMoveStop = AudioClip::Named("shuffle_land");
  engine.generator.prefabLevelStartTimeBased = Fx::RingingClock;
  engine.generator.levelStartTimeBased = AudioClip::Named("clock_start");
}

}  // namespace

MatchEngine::MatchEngine(LevelView& board, IMatchHost& host)
    : board(board), host(host), ai(board.GetNode().Add<AI>(*this)), fieldAnim(board.GameField->Add<GameFieldAnim>()) {
  board.blastData = MakeBlastData();
  QuickenPace(*this);
  DressScene(*this);
  fieldAnim.introEnded.Add(board, [this] {
    // The plane ends the intro itself.
    if (this->board.GameStatus != GameState::NPCPlaneAnim) this->host.SetGameStatus(GameState::Playing);
  });
}

void MatchEngine::Award(int points, const Item& at) {
  if (points != 0) Role<ILevelFlow>::Get()->PopupScore(points, at.GetNode().Position(), at.COLOR);
}

}  // namespace Quindle
