/*
 * Polls the pointer and the back key once per update and routes a press by the state of the game:
 * it skips the pre-win show, or goes to the piece or cell under the pointer. The booster chosen at
 * that moment decides whether the press aims it or starts a drag. A drag lives in m_pressed from
 * PressPiece until EndDrag. The tutorial, when there is one, can refuse booster taps and double
 * taps.
 */
#include "level/flow/level_input.h"

#include "board/cells/square.h"
#include "core/popups/popup_manager.h"
#include "level/flow/level_roles.h"
#include "level/level_manager.h"
#include "level/rules/boost_kinds.h"
#include "match/match_engine.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/physics.h"
#include "platform/ui/button.h"

namespace Quindle {
namespace {

bool IsPointerOnScreen() {
  const Vec2 at = Input::PointerPosition();
  return at.x >= 0 && at.y >= 0 && at.x < Screen::Size().x && at.y < Screen::Size().y;
}

// Anything but None proves that the boosters' role is filled, which is why Aim and PressPiece use
// the role without a check.
BoostType ChosenBooster() {
  const auto& boosters = Role<ILevelBoosters>::Get();
  return boosters ? boosters->ActivatedBoostType() : BoostType::None;
}

void Aim(BoostType booster, Square& square) {
  ILevelBoosters& boosters = *Role<ILevelBoosters>::Get();
  if (booster == BoostType::Shovel) {
    boosters.ActivateBoosterShovel(square);
  } else if (booster == BoostType::MeteorShower) {
    boosters.ActivateBoosterMeteorShower(square);
  } else {
    // The line is passed as a distance from ClearRowLR in the enum: ClearRowLR itself is 0, the
    // kind declared right after it 1. Reordering those kinds changes which line is cleared.
    boosters.ActivateBoosterClearLine(square, static_cast<int>(booster) - static_cast<int>(BoostType::ClearRowLR));
  }
}

}  // namespace

LevelInput::LevelInput(LevelManager& level) : m_level(level), doubleTap([this](Item& item) { OnDoubleTap(item); }) {}

void LevelInput::Update() {
  doubleTap.Update();
  if (Input::BackUp()) AnswerBackKey();
  // Comes before the press below, so an old drag is released before a new one can start. It also
  // ends a drag under a finger that is still down once the level stops taking input.
  if (!Input::PointerHeld() || !m_level.TakesInput()) EndDrag();
  if (!Input::PointerDown() || !IsPointerOnScreen()) return;
  if (m_level.gameStatus() == GameState::PreWinAnimations) {
    m_level.bonus.SkipPreWin();
  } else if (m_level.gameStatus() == GameState::Playing) {
    Press();
  }
}

void LevelInput::AnswerBackKey() {
  if (m_level.gameStatus() == GameState::PlayScreen) {
    Engine::RequestQuit();
  } else if (m_level.gameStatus() == GameState::Playing && m_level.objects.btnPause->Interactable()) {
    const auto popups = PopupManager::Instance();
    if (!popups || !popups->IsPopupOpenedOrOpening()) m_level.ShowMenu(*m_level.objects.menuPause);
  }
}

void LevelInput::Press() {
  // Raised before the checks below, so a press that hits nothing counts too.
  LevelManager::Events().OnStartPlay.Raise();
  const auto collider = BoxCollider::OverlapPoint(Input::PointerWorldPosition());
  if (!collider || !m_level.TakesInput() || Pointer::IsOverWidget()) return;
  // A piece is looked up on the collider's own node, a cell also among its parents. A piece
  // without a cell swallows the press.
  if (const auto item = collider->GetNode().Get<Item>()) {
    if (item->square) PressPiece(*item, ChosenBooster());
  } else if (const auto square = collider->GetNode().GetInParents<Square>()) {
    PressCell(square, ChosenBooster());
  }
}

void LevelInput::PressCell(Ref<Square> square, BoostType booster) {
  if (!IsAimedAtCell(booster)) return;
  if (Square::IsItemGenerator(square->type)) m_level.itemGeneratorManager.GetSqHit(Input::PointerPosition(), square);
  if (Square::IsLargeObstacle(square->type)) m_level.largeObstacleManager.GetSqHit(Input::PointerPosition(), square);
  if (FTUEAllowsTap(*square) && square->IsHaveDestroybleObstacle()) Aim(booster, *square);
}

void LevelInput::PressPiece(Item& item, BoostType booster) {
  Square& square = *item.square;
  const bool wired = square.type == SquareTypes::WIREBLOCK;
  if (IsAimedAtCell(booster)) {
    // An ingredient cannot be dug out, so the shovel is kept unless there is wire to remove.
    const bool nothingToDig = booster == BoostType::Shovel && item.currentType == ItemsTypes::INGREDIENT && !wired;
    if (!nothingToDig && FTUEAllowsTap(square)) Aim(booster, square);
  } else if (booster == BoostType::Random_color) {
    if (item.currentType != ItemsTypes::RAINBOW && FTUEAllowsTap(square)) {
      Role<ILevelBoosters>::Get()->ActivateBoosterRandomColor(item);
    }
  } else if (!wired) {
    m_pressed = item;
    item.BeginDrag();
    doubleTap.OnMouseDown(&item);
  }
}

void LevelInput::EndDrag() {
  // The field is emptied before the release, so the calls in later updates find nothing to
  // release.
  if (const Ref<Item> item = std::exchange(m_pressed, nullptr)) item->ReleaseDrag();
}

void LevelInput::OnDoubleTap(Item& item) {
  if (ChosenBooster() != BoostType::None || !Item::IsTypePowerup(item.currentType)) return;
  if (!FTUEAllowsDoubeTap(*item.square)) return;
  // The drag has to end while the piece still stands, or m_pressed would go on holding a destroyed
  // one.
  EndDrag();
  m_level.OnMove(true);
  item.DestroyItem();
  m_level.StartRoutine(m_level.match->cascade.FindMatchesPostAllDestroy(doubleTabDestroyFallDelay));
  m_level.dragBlocked = true;
  if (const auto& tutorial = Role<ILevelTutorial>::Get()) tutorial->OnItemDoubleTapped(item);
}

bool LevelInput::FTUEAllowsTap(Square& square) {
  const auto& tutorial = Role<ILevelTutorial>::Get();
  return !tutorial || tutorial->FTUEAllowsTap(square);
}

bool LevelInput::FTUEAllowsDoubeTap(Square& square) {
  const auto& tutorial = Role<ILevelTutorial>::Get();
  // An empty cell is allowed without asking the tutorial.
  return !tutorial || !square.item || tutorial->FTUEAllowsDoubeTap(square);
}

}  // namespace Quindle
