// The states of a level.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

// Each value is its position, from Map at 0 to PlayScreen at 17, so a state inserted in the middle
// renumbers those after it. The name list below must be extended along with it.
enum class GameState {
  Map,
  PrepareGame,
  NPCPlaneAnim,
  Playing,
  Highscore,
  GameOver,
  Pause,
  PreWinAnimations,
  Win,
  WaitForPopup,
  WaitAfterClose,
  BlockedGame,
  Tutorial,
  PreTutorial,
  WaitForPotion,
  PreFailed,
  RegenLevel,
  PlayScreen,
};
QUINDLE_ENUM_NAMES(GameState, Map, PrepareGame, NPCPlaneAnim, Playing, Highscore, GameOver, Pause, PreWinAnimations,
                   Win, WaitForPopup, WaitAfterClose, BlockedGame, Tutorial, PreTutorial, WaitForPotion, PreFailed,
                   RegenLevel, PlayScreen)

}  // namespace Quindle
