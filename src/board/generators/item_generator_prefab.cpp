/*
 * Runs the stages of one generator object: a hit plays the current stage's clip and moves
 * currStage on, and the end of the clip returns the object to StandBy. Items leave along two
 * paths: CollectCollectable sends one to a goal or lets it fall, and corPlaceOnBoard flies one to
 * a plain piece that then becomes it. Restart begins another round, while corDestruct waits for
 * clips and placements before it plays the last clip. InitAtStage must run before OnStart, which
 * poses the object by that stage.
 */
#include "board/generators/item_generator_prefab.h"

#include <stdexcept>

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/util/chance.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles.h"
#include "platform/base/launch.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

constexpr float FALL_OFF_SECONDS = 2;
// Measured in curve time, not in seconds: at speed 2 the flight takes a quarter of a second.
constexpr float FLIGHT_END = 0.5f;

LevelView& Board() { return *LevelView::inst(); }

template <class Enum>
TargetType After(TargetType first, Enum offset) {
  return static_cast<TargetType>(static_cast<int>(first) + static_cast<int>(offset));
}

// The plain pieces of the row that are free to go, and not about to become something else.
void GetItemsAtRow(int row, std::vector<Ref<Item>>& pieces) {
  pieces.clear();
  for (int col = 0; col < Board().LC->maxCols; ++col) {
    const Square* square = Board().GetSquare(col, row);
    const Item* piece = square && square->CanGoOut() ? square->item : nullptr;
    if (piece && piece->currentType == ItemsTypes::NONE && piece->nextType == ItemsTypes::NONE && !piece->Destroying())
      pieces.push_back(square->item);
  }
}

// The collectable stays behind, hidden, for the next round.
Node& Detach(SpriteRenderer& collectable) {
  Node& copy = collectable.GetNode().CopyLooks(nullptr);
  collectable.SetEnabled(false);
  return copy;
}

}  // namespace

SquareTypes SquareTypeOf(ItemGeneratorType type) {
  const int number = static_cast<int>(type);
  return number >= 1 && number <= 20
             ? static_cast<SquareTypes>(static_cast<int>(SquareTypes::LO_MULTISTAGE_COLORED) + number)
             : SquareTypes::NONE;
}

// A type without a case, or beyond its bound, keeps the targetType it already had.
void GeneratedItem::InitTargetType() {
  switch (itemType) {
    case ItemsTypes::VERTICAL_STRIPPED: targetType = TargetType::PWR_VERTICAL_STRIPPED; break;
    case ItemsTypes::HORIZONTAL_STRIPPED: targetType = TargetType::PWR_HORIZONTAL_STRIPPED; break;
    case ItemsTypes::EXPLOSIVE: targetType = TargetType::PWR_EXPLOSIVE; break;
    case ItemsTypes::RAINBOW: targetType = TargetType::PWR_RAINBOW; break;
    case ItemsTypes::FIRECRACKER: targetType = TargetType::PWR_FIRECRACKER; break;
    case ItemsTypes::TNT: targetType = TargetType::PWR_TNT; break;
    case ItemsTypes::INGREDIENT: targetType = After(TargetType::INGREDIENT1, ingredientVariant); break;
    case ItemsTypes::SPECIAL:
      if (itemSpecialType <= SpecialItemType::MultiStageColored)
        targetType = After(TargetType::SI_SINGLESTAGE, itemSpecialType);
      break;
    case ItemsTypes::DIRECT_COLLECT:
      if (itemDCType <= DirectCollectItemType::DCItem_10) targetType = After(TargetType::DC_01, itemDCType);
      break;
    default: break;
  }
}

void ItemGeneratorPrefab::OnCreate() {
  cAnim = GetNode().Get<ClipPlayer>();
  for (GeneratedItem& item : itemsGenerated) {
    item.InitTargetType();
    if (item.goCollectable) item.sprRCollectable = item.goCollectable->GetInChildren<SpriteRenderer>();
  }
  // A Capacity of 2 counts down 2, 1, 0. Without one the value is -1, which CountDispense never
  // lowers.
  nItemsRemainingCollection = Capacity > 0 ? Capacity : -1;
  autoTransitionMap.clear();
  // The map points into autoTransitions, so that list must not change afterwards. A second
  // transition from one stage is refused, since a stage can lead to only one.
  for (const AutoTransitionData& transition : autoTransitions) {
    if (!autoTransitionMap.emplace(transition.fromStage, &transition).second)
      throw std::logic_error("two automatic transitions leave stage " + std::to_string(transition.fromStage));
  }
}

void ItemGeneratorPrefab::OnStart() {
  if (currStage >= 0 && currStage < StageCount()) SampleAnim(stageAnims[currStage]);
}

// The argument counts stages from the end: of 4 stages, 0 gives index 3 and 3 gives index 0.
void ItemGeneratorPrefab::InitAtStage(int iStage) { currStage = StageCount() - 1 - iStage; }

void ItemGeneratorPrefab::SampleAnim(const Clip& clip) {
  // A clip still running would overwrite the sampled pose.
  cAnim->Stop();
  clip.Sample(GetNode(), 0);
}

void ItemGeneratorPrefab::PlayAnim(const Clip& clip) { cAnim->Play(clip); }

bool ItemGeneratorPrefab::AllTargetsReached() const {
  // Also true for an object without items.
  return std::ranges::all_of(itemsGenerated, &GeneratedItem::bTargetReached);
}

int ItemGeneratorPrefab::GetTargetIndx(TargetType targetType) {
  const auto [cached, added] = m_targetIndx.try_emplace(targetType);
  // A negative answer is kept as well, so the level's goals must keep their places while the
  // object lives.
  if (added) cached->second = Board().GetTargetIndx(targetType);
  return cached->second;
}

bool ItemGeneratorPrefab::ProcessHits(int /*nHits*/, const std::vector<int>* /*matchColors*/, int nHitsPowerup) {
  const bool dispenseAtOnce = nHitsPowerup > 0 && bDispenseOnPwup;
  // A running clip turns hits away, except a power-up's that dispenses at once. With every target
  // reached, a round under way may finish but none begins.
  if ((state == State::ProcessingHit && !dispenseAtOnce) || state == State::Destroying || state == State::Destroyed ||
      AllStagesCompleted() || AllItemsDispensed() || (AllTargetsReached() && currStage == 0) ||
      std::ranges::count(stagesNoTrasitionOnHit, currStage) > 0) {
    return false;
  }
  // The hit sets its own stage, so a transition still waiting for the clip no longer fits.
  m_pendingTransition = nullptr;
  // The clip belongs to the stage being left, so it is chosen before currStage moves. At stage 1
  // of 4, a plain hit plays clip 1 and gives 2; a dispensing one plays its own clip 1 and gives 4.
  PlayAnim((dispenseAtOnce ? stageAnimsDispense : stageAnims).at(currStage));
  currStage = dispenseAtOnce ? StageCount() : currStage + 1;
  state = State::ProcessingHit;
  return true;
}

void ItemGeneratorPrefab::DoAutoTransition() {
  const auto transition = autoTransitionMap.find(currStage);
  if ((state != State::StandBy && state != State::ProcessingHit) || transition == autoTransitionMap.end()) return;
  // The stage changes at once even if its clip has to wait, so the next hit starts from the new
  // stage.
  currStage = transition->second->toStage;
  // Cutting a stage's clip short would lose its items and its way back to StandBy.
  if (state == State::ProcessingHit) {
    m_pendingTransition = &transition->second->clip;
  } else {
    PlayAnim(transition->second->clip);
  }
}

void ItemGeneratorPrefab::OnStageAnimCompleted() {
  // Set before the callback, which may restart the object or start a destruction that waits for
  // ProcessingHit to end.
  state = State::StandBy;
  if (const Clip* transition = std::exchange(m_pendingTransition, nullptr)) PlayAnim(*transition);
  if (callbackOnStageAnimCompleted) callbackOnStageAnimCompleted(AllTargetsReached());
}

void ItemGeneratorPrefab::Restart() {
  // A new round has all stages, whatever stage the level began at. Targets already reached stay
  // so.
  currStage = 0;
  SampleAnim(stageAnims.front());
  for (const GeneratedItem& item : itemsGenerated) item.sprRCollectable->SetEnabled(true);
  state = State::StandBy;
}

void ItemGeneratorPrefab::CountDispense() {
  if (nItemsRemainingCollection > 0) --nItemsRemainingCollection;
}

void ItemGeneratorPrefab::CollectCollectable(int igIndx) {
  GeneratedItem& item = itemsGenerated.at(igIndx);
  // ProcessHits has already moved currStage on: after a plain hit, the clip of stage 2 runs with
  // 3, and the layer is 2.
  const int layer = currStage - 1;
  const int goal = GetTargetIndx(item.targetType);
  const int left = goal < 0 ? 0 : Board().LC->targets[goal].left;
  // This one takes the last that the goal needs.
  if (goal >= 0) item.bTargetReached = left < 2;
  // An item that falls uncollected counts as dispensed too.
  CountDispense();
  if (left <= 0) return FallUncollected(item);

  // A record without an effect for this stage would only hold the item back; then it flies as it is.
  const sqDestroyEffectData* effects = Board().GetSqDestroyEffectData(squareType);
  if (effects && !effects->GetEffectParams(layer, 0).effPrefab) effects = nullptr;
  Role<ILevelTargets>::Get()->CollectCollectable({.go = item.sprRCollectable->GetNode(),
                                                  .targetIndx = goal,
                                                  .sprite = item.sprRCollectable->sprite,
                                                  .sded = effects,
                                                  .layerIndx = layer,
                                                  .iClr = 0,
                                                  .endScale = collectEndScale,
                                                  .bUseNoEffect = bUseNoEffect});
}

void ItemGeneratorPrefab::FallUncollected(GeneratedItem& gi) {
  Fling(Detach(*gi.sprRCollectable), FALL_OFF_SECONDS);
  // Meanwhile a hit or a destruction may have begun, and a restart would undo it.
  CallLater(FALL_OFF_SECONDS, [this] {
    if (state == State::StandBy && !m_destruction.Running()) Restart();
  });
}

void ItemGeneratorPrefab::PlaceOnBoard(int igIndx) {
  StartRoutine(corPlaceOnBoard(itemsGenerated.at(igIndx)));
  CountDispense();
}

Ref<Item> ItemGeneratorPrefab::ChoosePieceToReplace() {
  // Works on a copy, so a shuffle leaves the configured order alone. With rows 8 and 7 in that
  // order, row 7 is used only when row 8 has no free plain piece.
  tmpLstInt = replaceAtRowOrder;
  if (replaceAtRowRamdom) Util::ShuffleList(tmpLstInt);
  for (const int row : tmpLstInt) {
    GetItemsAtRow(row, tmpItems);
    if (!tmpItems.empty()) return tmpItems[Random::Range(0, static_cast<int>(tmpItems.size()))];
  }
  return {};
}

Routine ItemGeneratorPrefab::corPlaceOnBoard(GeneratedItem gi) {
  // Raised before the first wait and lowered at the single end; a return in between would leave it
  // raised for good.
  ++placeOnBoardInProgress;
  const Ref<Node> flying = Detach(*gi.sprRCollectable).SetSorting(Layer::Effects, Board().sortingOrderCollectable);
  co_await NextFrame{};
  co_await Until{
      [] { return !Board().bFallDownInProgress && Board().IsAllDestoyFinished() && !Board().bWaitingToStartFall; }};

  // With no piece to replace, the item is lost, and the generator carries on.
  const Ref<Item> piece = ChoosePieceToReplace();
  Ref<Node> trail;
  if (piece) {
    // Marked before the flight, so that GetItemsAtRow no longer offers this piece to another item.
    piece->nextType = gi.itemType;
    piece->nextTypeClr = gi.itemClr;
    piece->nextTypeStartAtLayer = gi.itemLayer;
    piece->nextTypeSpecialPrefabIndx = gi.itemSpecialPrefabIndx;
    if (gi.prefabItemTrail) trail = gi.prefabItemTrail.Instantiate(flying);
    co_await FlyTo(flying, piece->GetNode().Position());
  }
  // The trail's last sparks settle on the cell.
  if (trail && piece && piece->square) {
    trail->SetParent(&piece->square->GetNode());
    for (const Ref<ParticleEmitter>& emitter : trail->GetAllInChildren<ParticleEmitter>()) emitter->Stop();
    trail->Destroy(1);
  }
  flying->Destroy();
  // During the flight the piece may have left its cell or been given another type; then the item
  // is lost.
  if (piece && piece->square && piece->nextType == gi.itemType) {
    piece->square->ClearLastHitMoveID();
    piece->DestroyItem({.sendBlockHit = false});
  }
  --placeOnBoardInProgress;
}

Routine ItemGeneratorPrefab::FlyTo(Ref<Node> flying, Vec2 target) {
  const Vec2 from = flying->Position(), startScale = flying->LocalScale();
  // The sideways motion ends at 0.4 and the upright one at 0.5, after a random detour at 0.2.
  const Curve x{{0, from.x}, {0.4f, target.x}};
  const Curve y{{0, from.y}, {0.2f, from.y + Random::Range(-2.f, 0.5f)}, {FLIGHT_END, target.y}};
  const float speed = Util::RandomRange(Board().ingredientCollectSpeedRange);
  const Vec2 endScale = collectEndScale == 0 ? startScale : Vec2(collectEndScale / Item::SCALE);
  for (float d = 0; d < FLIGHT_END; d += Time::Delta() * speed) {
    flying->SetPosition({x.Evaluate(d), y.Evaluate(d)}).SetLocalScale(Lerp(startScale, endScale, d / FLIGHT_END));
    co_await NextFrame{};
  }
}

void ItemGeneratorPrefab::UpdateTargetReachedFlags(int targetIndx) {
  for (GeneratedItem& item : itemsGenerated) {
    // Here the goal must stand at 0, whereas CollectCollectable sets the flag already at 1, for
    // the item it is sending.
    if (!item.bTargetReached && GetTargetIndx(item.targetType) == targetIndx &&
        Board().LC->targets.at(targetIndx).left < 1)
      item.bTargetReached = true;
  }
}

void ItemGeneratorPrefab::DestructIfTargetReached() {
  if (destructible && AllTargetsReached()) StartDestruct();
}

void ItemGeneratorPrefab::StartDestruct() {
  // Several callers may ask for the same end; only the first request starts the routine.
  if (!IsDestroying() && !IsDestroyed() && !m_destruction.Running()) m_destruction = StartRoutine(corDestruct());
}

void ItemGeneratorPrefab::Destruct() {
  PlayAnim(destructAnim);
  state = State::Destroying;
}

Routine ItemGeneratorPrefab::corDestruct() {
  // Starting the last clip earlier would cut off a stage's clip together with the items it still
  // gives out.
  co_await Until{[this] { return state != State::ProcessingHit && !IsPlaceOnBoardInProgress(); }};
  Destruct();
}

}  // namespace Quindle
