#include "board/generators/item_generator_prefab.h"

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/util/chance.h"
#include "platform/animation/clip_player.h"
#include "platform/base/launch.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

constexpr float FALL_OFF_SECONDS = 2;
constexpr float FLIGHT_END = 0.5f;

LevelView& Board() { return *LevelView::THIS(); }

// The plain pieces of the row that are free to go, and not about to become something else.
std::vector<Ref<Item>> GetItemsAtRow(int row) {
  std::vector<Ref<Item>> pieces;
  for (int col = 0; col < Board().LC->maxCols; ++col) {
    const Square* square = Board().GetSquare(col, row);
    const Item* piece = square && square->CanGoOut() ? square->item : nullptr;
    if (piece && piece->currentType == ItemsTypes::NONE && piece->nextType == ItemsTypes::NONE && !piece->Destroying())
      pieces.push_back(square->item);
  }
  return pieces;
}

// The collectable stays behind, hidden, for the next round.
Node& Detach(SpriteRenderer& collectable) {
  Node& copy = collectable.GetNode().CopyLooks(nullptr);
  collectable.SetEnabled(false);
  return copy;
}

}  // namespace

TargetType GeneratedItem::Target() const {
  const auto from = [this](TargetType first) { return static_cast<TargetType>(static_cast<int>(first) + variant); };
  switch (itemType) {
    case ItemsTypes::VERTICAL_STRIPPED: return TargetType::PWR_VERTICAL_STRIPPED;
    case ItemsTypes::HORIZONTAL_STRIPPED: return TargetType::PWR_HORIZONTAL_STRIPPED;
    case ItemsTypes::EXPLOSIVE: return TargetType::PWR_EXPLOSIVE;
    case ItemsTypes::RAINBOW: return TargetType::PWR_RAINBOW;
    case ItemsTypes::FIRECRACKER: return TargetType::PWR_FIRECRACKER;
    case ItemsTypes::TNT: return TargetType::PWR_TNT;
    case ItemsTypes::INGREDIENT: return from(TargetType::INGREDIENT1);
    case ItemsTypes::SPECIAL: return from(TargetType::SI_SINGLESTAGE);
    case ItemsTypes::DIRECT_COLLECT: return from(TargetType::DC_01);
    default: return TargetType::NONE;
  }
}

void ItemGeneratorPrefab::InitAtStage(int iStage) {
  currStage = static_cast<int>(stageAnims.size()) - 1 - iStage;
  ShowStage();
}

void ItemGeneratorPrefab::ShowStage() { stageAnims.at(currStage).Sample(GetNode(), 0); }

void ItemGeneratorPrefab::PlayAnim(const Clip& clip) { GetNode().Get<ClipPlayer>()->Play(clip); }

bool ItemGeneratorPrefab::AllTargetsReached() const {
  return std::ranges::all_of(itemsGenerated, &GeneratedItem::bTargetReached);
}

bool ItemGeneratorPrefab::ProcessHits(bool byPowerup) {
  const bool dispenseAtOnce = byPowerup && !stageAnimsDispense.empty();
  const bool listening = state == State::StandBy || (state == State::ProcessingHit && dispenseAtOnce);
  if (!listening || StagesLeftToCollect() == 0 || AllItemsDispensed() || (AllTargetsReached() && currStage == 0) ||
      std::ranges::count(stagesNoTrasitionOnHit, currStage) > 0) {
    return false;
  }
  PlayAnim((dispenseAtOnce ? stageAnimsDispense : stageAnims).at(currStage));
  currStage += dispenseAtOnce ? StagesLeftToCollect() : 1;
  state = State::ProcessingHit;
  return true;
}

// Not during a stage's clip, whose last event is the only way back to StandBy.
void ItemGeneratorPrefab::DoAutoTransition() {
  const auto transition = std::ranges::find(autoTransitions, currStage, &AutoTransitionData::fromStage);
  if (state != State::StandBy || transition == autoTransitions.end()) return;
  PlayAnim(transition->clip);
  currStage = transition->toStage;
}

void ItemGeneratorPrefab::OnStageAnimCompleted() {
  state = State::StandBy;
  if (StagesLeftToCollect() > 0) return;
  if (!AllTargetsReached() && !AllItemsDispensed()) return Restart();
  if (destructible) StartDestruct();
}

void ItemGeneratorPrefab::Restart() {
  GetNode().Get<ClipPlayer>()->Stop();
  currStage = 0;
  ShowStage();
  for (const GeneratedItem& item : itemsGenerated) item.sprRCollectable->SetEnabled(true);
  state = State::StandBy;
}

void ItemGeneratorPrefab::CountDispense() {
  if (nItemsRemainingCollection > 0) --*nItemsRemainingCollection;
}

void ItemGeneratorPrefab::CollectCollectable(int igIndx) {
  GeneratedItem& item = itemsGenerated.at(igIndx);
  const int goal = Board().GetTargetIndx(item.Target());
  const int left = goal < 0 ? 0 : Board().LC->targets[goal].left;
  if (goal >= 0) item.bTargetReached = left < 2;
  CountDispense();
  if (left > 0) {
    return Role<ILevelTargets>::Get()->CollectCollectable({.go = item.sprRCollectable->GetNode(),
                                                           .targetIndx = goal,
                                                           .sprite = item.sprRCollectable->sprite,
                                                           .endScale = collectEndScale,
                                                           .bUseNoEffect = bUseNoEffect});
  }
  Fling(Detach(*item.sprRCollectable), FALL_OFF_SECONDS);
  CallLater(FALL_OFF_SECONDS, [this] {
    if (state == State::StandBy && !m_destruction.Running()) Restart();
  });
}

void ItemGeneratorPrefab::PlaceOnBoard(int igIndx) {
  StartRoutine(corPlaceOnBoard(itemsGenerated.at(igIndx)));
  CountDispense();
}

Ref<Item> ItemGeneratorPrefab::ChoosePieceToReplace() const {
  std::vector<int> rows = replaceAtRowOrder;
  if (replaceAtRowRamdom) Util::ShuffleList(rows);
  for (const int row : rows) {
    const std::vector<Ref<Item>> pieces = GetItemsAtRow(row);
    if (!pieces.empty()) return pieces[Random::Range(0, static_cast<int>(pieces.size()))];
  }
  return {};
}

Routine ItemGeneratorPrefab::corPlaceOnBoard(GeneratedItem gi) {
  ++placeOnBoardInProgress;
  const Ref<Node> flying = Detach(*gi.sprRCollectable).SetSorting(Layer::Effects, Board().sortingOrderCollectable);
  co_await NextFrame{};
  co_await Until{
      [] { return !Board().bFallDownInProgress && Board().IsAllDestoyFinished() && !Board().bWaitingToStartFall; }};

  const Ref<Item> piece = ChoosePieceToReplace();
  if (piece) {
    piece->nextType = gi.itemType;
    piece->nextTypeClr = gi.itemClr;
    piece->nextTypeStartAtLayer = gi.itemLayer;
    piece->nextTypeSpecialPrefabIndx = gi.itemSpecialPrefabIndx;
    if (gi.prefabItemTrail) gi.prefabItemTrail.Instantiate(flying);
    co_await FlyTo(flying, piece->GetNode().Position());
  }
  flying->Destroy();
  if (piece && piece->square && piece->nextType == gi.itemType) {
    piece->square->ClearLastHitMoveID();
    piece->DestroyItem({.sendBlockHit = false});
  }
  --placeOnBoardInProgress;
}

Routine ItemGeneratorPrefab::FlyTo(Ref<Node> flying, Vec2 target) {
  const Vec2 from = flying->Position(), startScale = flying->LocalScale();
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
    if (Board().GetTargetIndx(item.Target()) == targetIndx && Board().LC->targets.at(targetIndx).left < 1)
      item.bTargetReached = true;
  }
}

void ItemGeneratorPrefab::DestructIfTargetReached() {
  if (destructible && AllTargetsReached()) StartDestruct();
}

void ItemGeneratorPrefab::StartDestruct() {
  if (!IsDestroying() && !IsDestroyed() && !m_destruction.Running()) m_destruction = StartRoutine(corDestruct());
}

Routine ItemGeneratorPrefab::corDestruct() {
  co_await Until{[this] { return state != State::ProcessingHit && !IsPlaceOnBoardInProgress(); }};
  PlayAnim(destructAnim);
  state = State::Destroying;
}

}  // namespace Quindle
