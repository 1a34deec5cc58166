/*
 * Carries out the tutorial's steps, which read string entries from the script, wait for a still
 * board, show what to do and put things back. APFtueNarrationBase fixes the order: OnStepInit
 * calls the step's Read and locks the menus, the routine CharacterActivate waits and then calls
 * Show, and OnStepOver undoes this before moving the manager on. Faults travel as MalformedStep:
 * the manager catches those from OnStepInit and the routine those from Show, and either way the
 * step is skipped. The derived steps differ in their entries, in what Show demands and in the
 * action they allow.
 */
#include "level/tutorial/ap_ftue_steps.h"

#include <tuple>

#include "core/texts/language_manager.h"
#include "core/util/name_aliases.h"
#include "core/widgets/typing_text_effect.h"
#include "level/booster_panel/boost_icon.h"
#include "level/booster_panel/booster_panel.h"
#include "level/current_level.h"
#include "level/rules/boost_kinds.h"
#include "level/tutorial/ap_ftue_manager.h"
#include "match/generation/game_field_anim.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/data/numbers.h"
#include "platform/data/strings.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"

namespace Quindle {
namespace {

APFtueManager& Tutorial() { return *APFtueManager::Instance(); }
BoosterPanel& Boosters() { return *BoosterPanel::Instance(); }
Square& SquareAt(Coord cell) { return *Level().GetSquare(cell.col, cell.row); }

void Require(bool holds, const std::string& fault) {
  if (!holds) throw MalformedStep(fault);
}

std::string Entry(const std::vector<std::string>& data, std::size_t index) {
  Require(index < data.size(), "it has too few entries");
  return Trim(data[index]);
}

// "(3,4)"
Coord ParseCell(const std::string& text) {
  // "(3,4)" becomes column 3, row 4. A part that is no number, or a count of parts other than two,
  // turns into -1 and so fails the same range check as a cell off the board; SquareAt relies on
  // that check.
  const auto parts = Split(Trim(text, "()"), ',');
  const int col = ParseInt(parts.front()).value_or(-1);
  const int row = parts.size() == 2 ? ParseInt(parts.back()).value_or(-1) : -1;
  Require(col >= 0 && row >= 0 && col < Level().LC->maxCols && row < Level().LC->maxRows, "there is no cell " + text);
  return {col, row};
}

std::vector<Coord> ParseCells(const std::string& text) {
  std::vector<Coord> cells;
  // Spaces separate the cells, so none may stand inside one: "(1,2) (1,3)" gives two cells, while
  // "(1, 2)" is refused. Empty text gives an empty list.
  for (const std::string& cell : SplitNonEmpty(text, " ")) cells.push_back(ParseCell(cell));
  return cells;
}

Node& SceneObject(const std::string& name) {
  const Ref<Node> object = Node::FindActive(name);
  Require(object != nullptr, "nothing is named " + name);
  return *object;
}

void SetHelpInteractable(bool interactable) {
  if (const auto help = Level().objects.helpButton->Get<Button>()) help->SetInteractable(interactable);
}

bool IsOutline(const Node& part, const Node& square) {
  for (const Node* node = &part; node && node != &square; node = node->Parent()) {
    if (node->Name().starts_with("Border")) return true;
  }
  return false;
}

bool HoldsFreePiece(Coord cell) { return SquareAt(cell).item && SquareAt(cell).CanGoOut(); }

bool IsBoardIdle() {
  const LevelManager& level = Level();
  // The plane waits for the tutorial in a state of its own.
  const bool inPlay = level.gameStatus() == GameState::Playing || level.gameStatus() == GameState::NPCPlaneAnim;
  return inPlay && level.match->fieldAnim.IsGameFieldAnimationFinished() && !level.bFallDownInProgress &&
         !level.DragBlocked();
}

}  // namespace

void APFtueStep::OnStepOver() { Tutorial().GotoNextStep(); }

void APFtueNarrationBase::OnStepInit(const APFTUEStepData& data) {
  const std::string characterPosition = Entry(data.Data, 0);
  characterPanel = Tutorial().narrationPanel->Find(characterPosition);
  // Find also takes paths, so the parent is checked as well: "Top/Speech" would be found but is no
  // panel of its own.
  Require(characterPanel && characterPanel->Parent() == Tutorial().narrationPanel.Get(),
          "there is no position " + characterPosition);
  narrationData = Entry(data.Data, 1);
  darkLayerOpacity = data.DarkLayerOpacity;
  // Everything that can throw comes before the buttons are locked: a step refused here never
  // reaches the OnStepOver that unlocks them.
  Read(data.Data);

  // A menu opened over the step would leave it waiting underneath.
  Level().objects.btnPause->SetInteractable(false);
  SetHelpInteractable(false);
  Boosters().SetBoosterButtonsInteractable(false);
  StartRoutine(CharacterActivate());
}

void APFtueNarrationBase::ReadPointer(const std::vector<std::string>& data, std::size_t index) {
  pointerAnimName = Entry(data, index);
  // An empty name is allowed, and PointAt then plays POINT. A wrong one is caught here, before
  // anything is shown.
  Require(pointerAnimName.empty() || Tutorial().pointerObj->FindClip(pointerAnimName),
          "the pointer has no clip " + pointerAnimName);
  const auto delay = ParseFloat(Entry(data, index + 1));
  Require(delay.has_value(), "its delay is no number");
  uiDelay = *delay;
}

Routine APFtueNarrationBase::CharacterActivate() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  while (!IsBoardIdle()) co_await Seconds{0.1f};
  // The delay counts from the moment the board is found idle. The board may have changed by its
  // end, so the steps that need a certain piece test for it in Show.
  co_await Seconds{uiDelay};

  // The panel's set-up may have come after this step's start, and has unlocked the buttons.
  Boosters().SetBoosterButtonsInteractable(false);
  try {
    // Show can throw after doing part of its work, for example when the pointer is placed but the
    // object to highlight is missing. OnStepOver clears that up as for a finished step, and the
    // panel stays closed.
    Show();
  } catch (const MalformedStep& fault) {
    Log::Error("Level {}: the tutorial step \"{}\" is skipped: {}", Level().currentLevel, narrationData, fault.what());
    co_return OnStepOver();
  }
  Tutorial().SetDarkLayerActiveOpacity(darkLayerOpacity);
  Tutorial().narrationPanel->SetActive(true);
  characterPanel->SetActive(true).GetInChildren<TypingTextEffect>()->SetText(Localized(narrationData));
}

void APFtueNarrationBase::OnStepOver() {
  RestoreItemSorting();
  characterPanel->SetActive(false);
  Tutorial().narrationPanel->SetActive(false);
  Tutorial().SetDarkLayerActiveOpacity(0);
  Tutorial().pointerObj->GetNode().SetActive(false);
  Boosters().SetBoosterButtonsInteractable(true);
  SetHelpInteractable(true);
  const LevelManager& level = Level();
  if (level.currentLevel != 1 && !level.plane.IsNPCPlaneAnimPending()) level.objects.btnPause->SetInteractable(true);
  // This comes last because it destroys the node the step lives on.
  APFtueStep::OnStepOver();
}

void APFtueNarrationBase::PointAt(const Node& target) {
  m_pointedAt = target;
  Tutorial().pointerObj->GetNode().SetActive(true);
  FollowTarget();
  Tutorial().pointerObj->Play(pointerAnimName.empty() ? PointerClips::POINT : pointerAnimName);
}

void APFtueNarrationBase::FollowTarget() {
  // Its clips are in world units, so that a swipe is one cell long however the board is framed; they move only the
  // hand, so the pointer itself can follow a board or a button that the screen's size moves.
  Tutorial().pointerObj->GetNode().SetPosition(m_pointedAt->Position()).SetWorldScale(Vec2(1));
}

void APFtueNarrationBase::OnLateUpdate() {
  if (m_pointedAt && IsShown()) FollowTarget();
}

void APFtueNarrationBase::UpdateItemSorting(Coord cell) {
  const APFtueManager& tutorial = Tutorial();
  const Square& square = SquareAt(cell);
  // Each sprite's order is read before any is lifted, since a sprite without an order of its own takes its parent's.
  std::vector<std::tuple<Node*, Layer, int>> lifts;
  if (const Ref<Item> item = square.item; item && item->sprRenderer) {
    const int main = item->sprRenderer->GetNode().SortingOrder();
    lifts.emplace_back(&item->sprRenderer->GetNode(), tutorial.itemSortingLayer, tutorial.itemSortingOrder);
    for (const Ref<SpriteRenderer>& sprite : item->GetNode().GetAllInChildren<SpriteRenderer>()) {
      if (sprite == item->sprRenderer) continue;
      Node& node = sprite->GetNode();
      // With the main sprite at 12 and itemSortingOrder 6, a sprite at 13 goes to 13 + 6 - 12 = 7
      // and one at 10 goes to 4.
      lifts.emplace_back(&node, tutorial.itemSortingLayer, node.SortingOrder() + tutorial.itemSortingOrder - main);
    }
  }
  lifts.emplace_back(&square.GetNode(), tutorial.sqSortingLayer, tutorial.sqSortingOrder);
  for (const Ref<SpriteRenderer>& sprite : square.GetNode().GetAllInChildren<SpriteRenderer>()) {
    Node& node = sprite->GetNode();
    if (&node == &square.GetNode()) continue;
    // The board's outline stays down.
    const bool outline = IsOutline(node, square.GetNode());
    // The outline is given its present layer outright, as it could otherwise follow the square
    // onto the new one. Orders are kept, and set as the node's own for the same reason.
    lifts.emplace_back(&node, outline ? node.SortingLayer() : tutorial.sqSortingLayer, node.SortingOrder());
  }
  // A cell can be lifted twice, for instance as a swap cell and in the highlight list; SetSorting
  // ignores the second round, whose orders are read from already lifted sprites.
  for (const auto& [node, layer, order] : lifts) SetSorting(*node, layer, order);
}

void APFtueNarrationBase::LiftObject(Node& object) {
  SetSorting(object, Tutorial().itemSortingLayer, Tutorial().itemSortingOrder);
}

void APFtueNarrationBase::SetSorting(Node& node, Layer layer, int order) {
  // A node that has gone may have left its address to another.
  if (const auto recorded = mapSprRendToSortingData.find(&node);
      recorded != mapSprRendToSortingData.end() && recorded->second.node) {
    return;
  }
  // The node's own settings are kept, not the effective ones: an unset value stays unset, so after
  // the restoring the node takes its parent's again.
  mapSprRendToSortingData.insert_or_assign(&node,
                                           RendererSortingData{node, node.OwnSortingLayer(), node.OwnSortingOrder()});
  node.SetSorting(layer, order);
}

void APFtueNarrationBase::RestoreSorting(const RendererSortingData& before) {
  if (before.node) before.node->SetSortingLayer(before.layer).SetSortingOrder(before.order);
}

void APFtueNarrationBase::RestoreItemSorting() {
  for (const auto& [node, before] : mapSprRendToSortingData) RestoreSorting(before);
  mapSprRendToSortingData.clear();
}

void APFtueNarrationWithPoint::Read(const std::vector<std::string>& data) {
  goToPointName = Entry(data, 2);
  ReadPointer(data, 3);
  goToHighlightName = Entry(data, 5);
}

void APFtueNarrationWithPoint::Show() {
  // An opening bracket marks a cell and anything else the name of an active scene node; an empty
  // entry means no pointer or no highlight. Names are looked up here rather than in Read, so the
  // object need only exist once the board is idle.
  if (goToPointName.starts_with('(')) {
    const Coord cell = ParseCell(goToPointName);
    PointAt(SquareAt(cell).GetNode());
    UpdateItemSorting(cell);
  } else if (!goToPointName.empty()) {
    PointAt(SceneObject(goToPointName));
  }
  if (goToHighlightName.starts_with('(')) {
    for (const Coord cell : ParseCells(goToHighlightName)) UpdateItemSorting(cell);
  } else if (!goToHighlightName.empty()) {
    LiftObject(SceneObject(goToHighlightName));
  }
  characterPanel->FindDescendant("More")->SetActive(true);
}

void APFtueNarrationWithPoint::OnUpdate() {
  // Releases before the panel is shown do not count, so a touch left over from earlier play cannot
  // end the step unseen.
  if (!IsShown() || !Input::PointerUp() || Level().gameStatus() == GameState::Pause) return;
  // The panel is shared with other steps, which do not hide its "More" mark themselves.
  characterPanel->FindDescendant("More")->SetActive(false);
  OnStepOver();
}

void APFtueNarrationWithTap::Read(const std::vector<std::string>& data) {
  itemCoords = ParseCell(Entry(data, 2));
  ReadPointer(data, 3);
}

void APFtueNarrationWithTap::Show() {
  const Square& square = SquareAt(itemCoords);
  // The booster must have been chosen before, as by a powerup-select step, since the tap only aims
  // it.
  Require(IsAimedAtCell(Boosters().ActivatedBoostType()), "no booster is chosen");
  Require(square.item || square.IsHaveDestroybleObstacle(), "its cell is empty");
  PointAt(square.GetNode());
  UpdateItemSorting(itemCoords);
}

bool APFtueNarrationWithTap::CanTapSquare(const Square& square) const { return CoordOf(square) == itemCoords; }

void APFtueNarrationWithDoubleTap::Read(const std::vector<std::string>& data) {
  itemCoords = ParseCell(Entry(data, 2));
  ReadPointer(data, 3);
}

void APFtueNarrationWithDoubleTap::Show() {
  const Square& square = SquareAt(itemCoords);
  // HoldsFreePiece comes first because it proves there is an item to ask for its type.
  Require(HoldsFreePiece(itemCoords) && Item::IsTypePowerup(square.item->currentType), "its cell holds no powerup");
  PointAt(square.GetNode());
  UpdateItemSorting(itemCoords);
}

bool APFtueNarrationWithDoubleTap::CanDoubleTapItem(const Square& square) const {
  return CoordOf(square) == itemCoords;
}

void APFtueNarrationWithSwap::Read(const std::vector<std::string>& data) {
  coordsSwapFrom = ParseCell(Entry(data, 2));
  coordsSwapTo = ParseCell(Entry(data, 3));
  // Neighbours share a side: (3,4) and (3,5) give 0 + 1 = 1, while a diagonal pair gives 2 and the
  // same cell twice gives 0.
  Require(std::abs(coordsSwapFrom.col - coordsSwapTo.col) + std::abs(coordsSwapFrom.row - coordsSwapTo.row) == 1,
          "its cells are no neighbours");
  ReadPointer(data, 4);
  coordsToHighlight = ParseCells(Entry(data, 6));
}

void APFtueNarrationWithSwap::Show() {
  Require(HoldsFreePiece(coordsSwapFrom) && HoldsFreePiece(coordsSwapTo) &&
              Level().partitionManager.CanItemMove(SquareAt(coordsSwapFrom), SquareAt(coordsSwapTo), true),
          "its pieces cannot be swapped");
  // The swipe's direction comes from the clip named in the data, not from the two cells.
  PointAt(SquareAt(coordsSwapFrom).GetNode());
  UpdateItemSorting(coordsSwapFrom);
  UpdateItemSorting(coordsSwapTo);
  for (const Coord cell : coordsToHighlight) UpdateItemSorting(cell);
}

bool APFtueNarrationWithSwap::CanSwapItems(const Square& sq1, const Square& sq2) const {
  const Coord first = CoordOf(sq1), second = CoordOf(sq2);
  return (first == coordsSwapFrom && second == coordsSwapTo) || (first == coordsSwapTo && second == coordsSwapFrom);
}

void APFtueNarrationWithPowerupSelect::Read(const std::vector<std::string>& data) {
  boostType = Util::FindBoostType(Entry(data, 2)).value_or(BoostType::None);
  ReadPointer(data, 3);
  const Ref<BoostIcon> bI = Boosters().GetBoostIconOfType(boostType);
  Require(bI != nullptr, "there is no button for " + data[2]);
  // The icon's count is touched only after the last check, as a refused Read must leave nothing
  // changed.
  bI->SetToInitCount();
}

void APFtueNarrationWithPowerupSelect::Show() {
  const Ref<BoostIcon> bI = Boosters().GetBoostIconOfType(boostType);
  Require(bI != nullptr, "the level does not offer its booster");
  LiftObject(bI->GetNode());
  bI->UnLockBoost();
  PointAt(bI->GetNode().Child("dmy_ftue"));
}

}  // namespace Quindle
