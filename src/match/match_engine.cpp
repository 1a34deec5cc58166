#include "match/match_engine.h"

#include "board/level_view.h"
#include "match/generation/game_field_anim.h"
#include "match/hints/ai.h"

namespace Quindle {

MatchEngine::MatchEngine(LevelView& board, IMatchHost& host)
    : board(board), host(host), ai(board.GetNode().Add<AI>(*this)), fieldAnim(board.GameField->Add<GameFieldAnim>()) {
  board.blastData = MakeBlastData();
  fieldAnim.introEnded.Add(board, [this] {
    // The plane ends the intro itself.
    if (this->board.GameStatus != GameState::NPCPlaneAnim) this->host.SetGameStatus(GameState::Playing);
  });
}

void MatchEngine::Award(int points, const Item& at) {
  if (points != 0) Role<ILevelFlow>::Get()->PopupScore(points, at.GetNode().Position(), at.COLOR);
}

}  // namespace Quindle
