// The controller of the level scene: its state machine, and the front door to everything that happens in a level. One
// lives for each play; a retry loads the scene anew. The work itself is done by the parts that it owns.
#pragma once

#include <memory>
#include <string>

#include "board/board_roles.h"
#include "board/level_view.h"
#include "core/popups/game_popups.h"
#include "core/popups/popup_data.h"
#include "level/bonus/bonus_phase.h"
#include "level/boosts/plane_drop.h"
#include "level/boosts/pre_level_boosts.h"
#include "level/flow/continues.h"
#include "level/flow/goal_progress.h"
#include "level/flow/level_input.h"
#include "level/flow/level_report.h"
#include "level/flow/level_score.h"
#include "level/flow/player_skill.h"
#include "level/scene/level_camera.h"
#include "level/scene/level_objects.h"
#include "platform/base/event.h"
#include "platform/scene/scenes.h"

namespace Quindle {

class LevelMatchHost;
class MatchEngine;

class LevelManager : public LevelView, public ILevelFlow {
 public:
  using GameStateEvents = Event<>;
  struct StateEvents {
    // The map's states, and a win: a level raises none of these.
    GameStateEvents OnMapState;
    GameStateEvents OnMenuPlay;
    GameStateEvents OnMenuComplete;
    GameStateEvents OnWin;
    GameStateEvents OnEnterGame;
    // As the board is built, and twice in each reshuffle.
    GameStateEvents OnLevelLoaded;
    // At every press while the level is being played.
    GameStateEvents OnStartPlay;
    // The state is PlayScreen by then.
    GameStateEvents OnLose;
  };

  static constexpr int LOW_MOVES = 5;

  LevelManager();
  ~LevelManager() override;

  // None until the level scene has started, and once it is gone.
  static const Ref<LevelManager>& THIS() { return s_this; }
  static const Ref<LevelManager>& Instance() { return s_this; }
  // They outlast a level.
  static StateEvents& Events();

  GameState gameStatus() const { return GameStatus; }
  // Runs the state's action, also when the state is the same. The action may move on to another state.
  void SetGameStatus(GameState state);
  // From Pause to Playing; nothing in any other state.
  void Resume();
  void CheckWinLose();
  // Gives the level up, and leaves for the meta screens.
  void LevelSkipEvent();

  bool IsTimed() const { return LC->limitType == LIMIT::TIME; }
  bool DragBlocked() const { return dragBlocked || IsCollectableFlying(); }
  // Whether a press on the board would be heard now.
  bool TakesInput() const { return GameStatus == GameState::Playing && !DragBlocked() && !bFallDownInProgress; }
  // Nothing moves, flies or breaks, and no swap or cascade is under way or about to begin.
  bool IsBoardAtRest() const;
  bool IsTutorialStepPending() const;

  // A level is played on its play screen, never on a map.
  static bool IsUsingMap() { return false; }
  // The state in which no level is under way; it ends the clock of a timed level.
  static GameState GetStateMapOrPlayScreen() { return GameState::PlayScreen; }
  static int FetchCurrentLevel();
  const std::string& GetHelpPrefabName() const { return LC->strHelpPrefabName; }
  LevelDifficulty GetLevelDifficulty() const { return LC->levelDifficulty; }
  const std::vector<Ref<Square>>& GetSquaresArray() const { return LC->squaresArray; }
  // Where the board's node comes to rest after sliding in.
  Vec2 FieldRestPosition() const;

  // Shows the pause menu or the help, if the level is being played and neither shows.
  void ShowMenu(Node& menu);
  // Shows it once its menu's delay has passed; the reward popup shows at once, with the win's rewards.
  Routine ShowScreenPostDelay(Ref<Node> screen);
  void GetLevelReward();
  Routine ShowPopupPostDelay(float seconds, eGamePopups popup, PopupData data);

  // Loads the meta screens in the background, and holds their activation for whoever asks for the operation.
  void LoadMetaScene();
  const SceneOperation& MetamainuiSceneLoad() const { return metamainuiSceneLoad; }

  void OnMove(bool bDecrementLimit) override;
  void PopupScore(int value, Vec2 pos, int color) override { score.PopupScore(value, pos, color); }
  void OnPowerupComboDetonated() override { ++report.nPowerupCombosDetonated; }
  void InitBar() override;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;

  int currentLevel = 1;
  // What was left of the limit when the goals were met.
  int MovesLeft = 0;
  float postLoadingBannerDelay = 1.5f;

  LevelObjects objects;
  // From the scene's start on.
  std::unique_ptr<MatchEngine> match;
  LevelCamera camera{*this};
  LevelInput input{*this};
  LevelScore score{*this};
  GoalProgress goals{*this};
  PlayerSkill skill{*this};
  BonusPhase bonus{*this};
  PreLevelBoosts preBoosts{*this};
  PlaneDrop plane{*this};
  Continues continues;
  LevelReport report{*this};

 private:
  // Both throw LevelFormatError for a level that is missing or cannot be played.
  void LoadLevel();
  void LoadDataFromLocal(int level);
  void RefuseLevel(const std::string& reason);
  void EnableMapOrPlayScreen(bool enable);
  void PrepareGame();
  Routine corShowGoalsBanner();
  void InitLevel();
  void InitTargetsAndBonus();
  void EnterPlaying(GameState previous);
  void EnterWin();
  void EnterPreFailed();
  Routine TimeTick();

  static inline Ref<LevelManager> s_this;
  SceneOperation metamainuiSceneLoad;
  std::unique_ptr<LevelMatchHost> m_matchHost;
};

}  // namespace Quindle

using Quindle::LevelManager;
