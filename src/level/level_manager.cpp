// The states of a level, and what is done between them. Its start is in level_manager_start.cpp.
#include "level/level_manager.h"

#include "board/cells/square.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/music_base.h"
#include "core/transition/scene_names.h"
#include "level/ads/free_booster_ad_panel.h"
#include "level/flow/level_match_host.h"
#include "level/flow/level_roles.h"
#include "level/hud/in_game_character_controller.h"
#include "level/hud/progress_bar_script.h"
#include "level/menus/animation_manager.h"
#include "level/popups/level_reward_popup.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "social/leaderboards/leaderboard_db_manager.h"

namespace Quindle {
namespace {

constexpr float CONTINUE_OFFER_DELAY = 1;

void RestartLevelMusic() {
  const auto restart = [] { MusicBase::Instance()->RestartLevelMusic(); };
  // If there is no music yet, the restart is handed to Init as its callback instead of being run
  // on a missing instance.
  MusicBase::Instance() ? restart() : MusicBase::Init(restart);
}

InGameCharacterController& Pet() { return *InGameCharacterController::Instance(); }

}  // namespace

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

LevelManager::StateEvents& LevelManager::Events() { return PerLaunch<StateEvents>(); }

// The state is stored before its action runs, so an action may call this again: GameOver goes
// through all of PlayScreen first and raises OnLose after it. States without a case, such as
// BlockedGame, are stored and do nothing more.
void LevelManager::SetGameStatus(GameState state) {
  const GameState previous = std::exchange(GameStatus, state);
  switch (state) {
    case GameState::PlayScreen:
      RestartLevelMusic();
      EnableMapOrPlayScreen(true);
      break;
    case GameState::PrepareGame:
      objects.bonusRoot->SetActive(false);
      RestartLevelMusic();
      PrepareGame();
      break;
    case GameState::WaitForPopup:
      // The board is built before the event goes out, so its listeners find the level in place.
      InitLevel();
      Events().OnLevelLoaded.Raise();
      break;
    case GameState::Playing: EnterPlaying(previous); break;
    case GameState::Pause: Time::SetScale(0); break;
    case GameState::PreWinAnimations:
      MovesLeft = Limit;
      if (const auto adPanel = FreeBoosterAdPanel::Instance()) adPanel->Withdraw();
      Pet().ForceState(CharacterStates::BonusReaction);
      bonus.Start();
      break;
    case GameState::Win: EnterWin(); break;
    case GameState::PreFailed: EnterPreFailed(); break;
    case GameState::GameOver:
      SetGameStatus(GameState::PlayScreen);
      Events().OnLose.Raise();
      break;
    default: break;
  }
}

void LevelManager::Resume() {
  if (GameStatus == GameState::Pause) SetGameStatus(GameState::Playing);
}

void LevelManager::EnterPlaying(GameState previous) {
  if (previous == GameState::Pause) Time::SetScale(1);
  if (previous == GameState::PreFailed) Pet().ForceState(CharacterStates::Idle);
  // A cascade that ends in either of these states neither allows hints again nor decides the level.
  const bool interrupted = previous == GameState::Pause || previous == GameState::PreFailed;
  if (interrupted && !bFallDownInProgress) match->ai.allowShowTip = true;
  match->ai.CheckPossibleCombines();
  // Gives the verdict that the interruption held back. A level without a counted move is not
  // judged, and neither is a board that is still moving.
  if (interrupted && moveID > 0 && IsBoardAtRest()) CheckWinLose();
}

// The goals are tested before the limit, so a last move that meets them wins even with Limit at 0.
// With goals open and some limit left, nothing changes.
void LevelManager::CheckWinLose() {
  if (match->targets.AllTargetsAchieved()) {
    SetGameStatus(GameState::PreWinAnimations);
  } else if (Limit <= 0) {
    SetGameStatus(GameState::PreFailed);
    Pet().ForceState(CharacterStates::LoseReaction);
  }
}

void LevelManager::EnterWin() {
  skill.OnWin();
  UserData& player = LocalDataManager::Instance().UserData();
  player.OnLevelComplete();
  StartRoutine(ShowScreenPostDelay(objects.rewardPopup->GetNode()));
  CustomAnalyticsEvent::SetUserProperty("current_level", std::to_string(player.CurrentMatchThreeLevel()));
  GameField->SetActive(false);
  Pet().ForceState(CharacterStates::WinReaction);
  report.LogWin();
  if (const auto& tutorial = Role<ILevelTutorial>::Get()) tutorial->OnLevelCompleted();
}

void LevelManager::EnterPreFailed() {
  ++continues.nCurrLevelFails;
  skill.CountLoss();
  match->ai.OnMove();
  // LossRecord is called here, before the wait, so the popup gets the record as it stood at the
  // failure and not a second later.
  StartRoutine(ShowPopupPostDelay(CONTINUE_OFFER_DELAY, eGamePopups::PREFAILED_INGAME, {report.LossRecord(), nullptr}));
}

void LevelManager::LevelSkipEvent() {
  // The board must not go on to win or lose while the cover closes.
  SetGameStatus(GameState::BlockedGame);
  // A skip out of Pause has already changed the state to BlockedGame, so neither EnterPlaying nor
  // OnDisable would set the time going again.
  Time::SetScale(1);
  skill.CountLoss();
  report.LogSkip();
  AnimationManager::GotoMetaMainScreen();
  LeaderboardDBManager::PushScore();
}

void LevelManager::OnMove(bool bDecrementLimit) {
  match->ai.OnMove();
  match->seeding.OnMove();
  for (const Ref<Square>& square : GetSquaresArray()) square->ClearLastHitMoveID();
  // A move that costs nothing still resets the hints, the seeding and the hit marks, but leaves
  // the limit, both counters and the conveyors alone.
  if (!bDecrementLimit) return;
  // A timed level stops at the first test and loses nothing here. On a level of moves, the step
  // from 6 to 5 is the first to worry the pet, and each later move asks for it again.
  if (!IsTimed() && --Limit <= LOW_MOVES) Pet().SetState(CharacterStates::LessMoveTimeReaction);
  ++moveID;
  ++playerOpID;
  conveyorManager.OnMove();
}

// Looks once a second until the state is PlayScreen. The clock stands still before the first
// counted move, during a boost's animation and in any state but Playing. Limit stops at 0 while
// the check goes on, so a board that was moving when the time ran out is judged once it rests.
Routine LevelManager::TimeTick() {
  while (GameStatus != GetStateMapOrPlayScreen()) {
    if (IsTimed() && GameStatus == GameState::Playing && moveID > 0 && !bBoostAnimationActive) {
      if (Limit > 0) --Limit;
      if (IsBoardAtRest()) CheckWinLose();
    }
    co_await Seconds{1};
  }
}

bool LevelManager::IsBoardAtRest() const {
  return !DragBlocked() && !bFallDownInProgress && !bWaitingToStartFall && !bBoostAnimationActive &&
         match->cascade.AreAllHitsFinished() && match->cascade.IsAllItemsFallDown();
}

bool LevelManager::IsTutorialStepPending() const {
  const auto& tutorial = Role<ILevelTutorial>::Get();
  return tutorial && tutorial->IsStepPending();
}

void LevelManager::InitBar() {
  if (const auto bar = ProgressBarScript::Instance()) bar->InitBar();
}

void LevelManager::ShowMenu(Node& menu) {
  if (GameStatus == GameState::Playing && !objects.menuPause->ActiveSelf() && !objects.help->ActiveSelf()) {
    menu.SetActive(true);
  }
}

Routine LevelManager::ShowScreenPostDelay(Ref<Node> screen) {
  // The reward popup is told by its node's name; under another name it would be shown like a plain
  // screen, without InitRewards.
  if (screen->Name() == "MetaRewardPopup") {
    GetLevelReward();
    co_return;
  }
  const auto menu = screen->Get<AnimationManager>();
  // A screen without an AnimationManager, or with a delay of 0, shows at once.
  if (menu && menu->onEnableDelay > 0) co_await Seconds{menu->onEnableDelay};
  screen->SetActive(true);
}

void LevelManager::GetLevelReward() {
  objects.rewardPopup->GetNode().SetActive(true);
  objects.rewardPopup->InitRewards();
}

Routine LevelManager::ShowPopupPostDelay(float seconds, eGamePopups popup, PopupData data) {
  co_await Seconds{seconds};
  OpenPopup(popup, std::move(data));
}

void LevelManager::LoadMetaScene() {
  metamainuiSceneLoad = Scenes::Load(SceneNames::META);
  metamainuiSceneLoad.SetAllowActivation(false);
}

void LevelManager::OnUpdate() {
  report.CountTime(Time::Delta());
  camera.Update();
  input.Update();
}

void LevelManager::OnDisable() {
  skill.SaveLastPlayedTime();
  // The time scale is not the level's own, so a level that goes away while paused must not leave
  // it at 0 for the next scene.
  if (GameStatus == GameState::Pause) Time::SetScale(1);
}

void LevelManager::OnFocus(bool focused) {
  if (!focused) {
    // The time is saved on losing focus and dealt with on return, but the return counts only when
    // there is level data, which LC stands for.
    skill.SaveLastPlayedTime();
  } else if (LC) {
    skill.ProcessLastUnplayedTime();
  }
}

}  // namespace Quindle
