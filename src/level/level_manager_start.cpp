// From the scene's start to a board that is being dealt.
#include <limits>

#include "board/model/level_text.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/dialogs/dialogs.h"
#include "core/player/local_data_manager.h"
#include "core/transition/scene_names.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/lives_manager.h"
#include "level/ads/free_booster_ad_panel.h"
#include "level/flow/level_match_host.h"
#include "level/flow/level_roles.h"
#include "level/hud/hud_layout.h"
#include "level/level_manager.h"
#include "level/menus/animation_manager.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

// Praise after every plain match would soon mean nothing.
constexpr int PRAISE_FROM_COMBO = 4;

// Unless infinite lives run; the mark tells the win whether there is a life to give back.
void TakeLifeForLevel() {
  const auto lives = LivesManager::Instance();
  if (!lives) return;
  // The count stays as it is while infinite lives run or when no life is left, so it cannot fall
  // below 0 here.
  if (!lives->IsInfiniteActive() && lives->LivesCount() >= 1) lives->DeductLife();
  lives->SetIsInfiniteActiveCached(lives->IsInfiniteActive());
}

}  // namespace

void LevelManager::OnCreate() {
  LevelView::OnCreate();
  for (const Ref<Node>& tool : {objects.txtEditorStatus, objects.bntLevelEdit, objects.bntLevelRestart}) {
    if (tool) tool->Destroy();
  }
}

void LevelManager::OnStart() {
  // The level is framed from here; the scene's layout has placed the camera by now.
  camera.mainCamInitPos = objects.camera->GetNode().Position();
  InitLevelConfig(true);
  preBoosts.Update_map_prelevelPowerupPLUODeltas();
  Scenes::SetActive(SceneNames::LEVEL);
  Random::Shared() = RandomGenerator(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Initialize();
  s_this = this;
  Role<ILevelFlow>::Take(*this);
  m_matchHost = std::make_unique<LevelMatchHost>(*this);
  match = std::make_unique<MatchEngine>(*this, *m_matchHost);
  match->cascade.gratzMinComboDepth = PRAISE_FROM_COMBO;

  // The play screen's action hides the field and the level before anything is read; PrepareGame
  // below turns this round.
  SetGameStatus(GameState::PlayScreen);
  if (objects.LevelsMap) objects.LevelsMap->SetActive(false);
  BuildExplosionPool();
  skill.Begin();
  targetsRoot->SetActive(false);
  objects.bonusRoot->SetActive(false);
  if (!objects.bonusIcon) objects.bonusIcon = objects.bonusRoot->Find("hlg/icon");
  objects.helpButton->SetActive(false);
  // The level is read before a life is taken, so one that is refused costs no life, never reaches
  // PrepareGame and logs no start.
  try {
    LoadLevel();
  } catch (const LevelFormatError& error) {
    RefuseLevel(error.what());
    return;
  }
  TakeLifeForLevel();
  SetGameStatus(GameState::PrepareGame);
  objects.animTargetRoot = targetsRoot->Get<ClipPlayer>();
  objects.animBonusRoot = objects.bonusRoot->Get<ClipPlayer>();
  CustomAnalyticsEvent::SetCurrentScreen("screen_game");
  if (AdsManager* ads = AdsManager::Instance()) ads->LoadInterstitial();
  report.LogLevelStartEvent();
}

int LevelManager::FetchCurrentLevel() { return LocalDataManager::Instance().UserData().CurrentMatchThreeLevel(); }

void LevelManager::LoadLevel() {
  currentLevel = FetchCurrentLevel();
  LoadDataFromLocal(currentLevel);
  // The icons wait for the level's data, because IsTimed reads the kind of limit from it.
  objects.iconMove->SetActive(!IsTimed());
  objects.iconTime->SetActive(IsTimed());
}

void LevelManager::LoadDataFromLocal(int level) {
  const auto text = LocalDataManager::Instance().GetLevelTextAsset(level);
  if (!text) throw LevelFormatError(fmt::format("Level {}: there is no text", level));
  ReadLevel(*text, level);
}

void LevelManager::RefuseLevel(const std::string& reason) {
  Log::Error("{}", reason);
  // Unlike the play screen, this state leaves the back key alone.
  SetGameStatus(GameState::BlockedGame);
  Dialogs::ShowMessage({.titleId = "strLevelBrokenTitle",
                        .messageId = "strLevelBroken",
                        .buttonId = "strLevelBrokenButton",
                        .action = &AnimationManager::GotoMetaMainScreen,
                        .mandatory = true});
}

// A board of 9 by 9 rests at (-9, 9) / 2.75, about (-3.27, 3.27); an ingredient target lifts it by
// 0.3, to about 3.57.
Vec2 LevelManager::FieldRestPosition() const {
  return Vec2(-LC->maxCols, LC->maxRows) / 2.75f + Vec2(0, HasIngredientTarget() ? 0.3f : 0);
}

void LevelManager::EnableMapOrPlayScreen(bool enable) {
  objects.PlayScreen->SetActive(enable);
  objects.Level->SetActive(!enable);
  if (enable) {
    GameField->SetActive(false);
    camera.FramePlayScreen();
  } else {
    camera.FrameLevel();
  }
  // Both directions end by emptying the field, so squares must be made after this call, as
  // InitLevel does, or they would be destroyed with the rest.
  GameField->DestroyChildren();
}

void LevelManager::PrepareGame() {
  targetsRoot->SetActive(false);
  for (const Ref<Node>& mark : objects.StarAnims()) mark->SetActive(false);
  EnableMapOrPlayScreen(false);
  // The field goes back to its origin first, as firstSquarePosition is read from it on the next
  // line.
  GameField->SetPosition({0, 0});
  firstSquarePosition = GameField->Position();
  TargetBlocks = 0;
  for (const SquareBlocks& cell : LC->levelSquares) {
    // Counts the layers to break and not the cells: two cells of BLOCK and three of DOUBLEBLOCK
    // make 2 * 1 + 3 * 2 = 8. Other cells add 0.
    TargetBlocks += cell.block == SquareTypes::DOUBLEBLOCK ? 2 : cell.block == SquareTypes::BLOCK;
  }
  // Before the board is built, which recounts the thriving goal.
  InitTargetsAndBonus();
  StartRoutine(corShowGoalsBanner());
  Events().OnEnterGame.Raise();
}

// From here the banner carries the start on. When its clip has finished,
// AnimationManager::OnFinished sets WaitForPopup for the node named "PrePlay", and that state's
// action runs InitLevel.
Routine LevelManager::corShowGoalsBanner() {
  // The exchange uses the delay up: the first banner waits 1.5 seconds by default, and a later one
  // in the same scene would wait 0.
  co_await Seconds{std::exchange(postLoadingBannerDelay, 0)};
  objects.PrePlay->SetActive(true);
}

void LevelManager::InitLevel() {
  match->generator.GenerateLevelAndAnimateField();
  GenerateOutlineNew();
  StartRoutine(match->generator.LevelStartGenLevel());
  // The clock's loop ends in the PlayScreen state, so it can start only now that the state has
  // moved on. It takes nothing off the limit until the first counted move.
  StartRoutine(TimeTick());
  if (const auto& boosters = Role<ILevelBoosters>::Get()) boosters->InitBoosts();

  const bool hasHelp = !GetHelpPrefabName().empty();
  // A level may have a help page without showing it at the start; the help button then still
  // appears, as it asks only for a page name.
  if (hasHelp && LC->bShowHelpOnStart) StartRoutine(ShowScreenPostDelay(objects.help));
  objects.helpButton->SetActive(hasHelp);

  skill.OnLevelStarted();
  if (const auto adPanel = FreeBoosterAdPanel::Instance()) adPanel->Init(LC->limit);
  continues.DrawAdChance(currentLevel);
}

void LevelManager::InitTargetsAndBonus() {
  AddGoalTiles(*targetsRoot, static_cast<int>(LC->targets.size()));
  InitTargets();
  bonus.InitBonusCount();
}

}  // namespace Quindle
