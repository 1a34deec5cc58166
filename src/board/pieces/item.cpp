/*
 * Carries a board piece from its first look to its destruction effects. The start hook gets a
 * colour or kind from GenColor, settles a pending kind, may hang a bonus tag on a plain piece and
 * then marks the piece as appeared. A later change of kind travels through nextType: its look is
 * shown and the value then moves to currentType. Such a change waits until the piece has appeared,
 * since the start hook may use up nextType itself. Shared counts and flags live in LevelView, and
 * the destruction goes to the IDetonation role.
 */
#include "board/pieces/item.h"

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/effects/idle_sprite.h"
#include "board/layout/piece_clips.h"
#include "board/level_view.h"
#include "board/pieces/piece_art.h"
#include "board/pieces/plus_n.h"
#include "board/pieces/special_item_prefab.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/sound/sound_base.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

constexpr float BREATH_DEPTH = 0.05f;
constexpr float PLUS_N_SCALE = 2;

}  // namespace

// GenColor comes first because for a pending kind it only prepares the look; the kind itself is
// taken over here. SetAppeared needs the final kind, as it starts the idle motion for powerups
// alone. Hiding comes last so that it also covers a tag just added.
void Item::OnStart() {
  if (bGenColorOnStart) GenColor();
  if (nextType != ItemsTypes::NONE) {
    currentType = std::exchange(nextType, ItemsTypes::NONE);
    SnapToSquare();
  } else if (currentType == ItemsTypes::NONE) {
    TryAddPlusNOverlay();
  }
  SetAppeared();
  if (bHideOnStart) RendererEnable(false);
}

void Item::TryAddPlusNOverlay() {
  LevelView& board = *LevelView::inst();
  const bool fromLevel = genFrom == GenFrom::LevelItems;
  const int plusNIndx = fromLevel ? board.GetLevelItemPlusNIndx(square->col, square->row) : -1;
  // Level pieces are tagged by the level's own index, the rest by drawing 0 out of
  // ItemPlusNOneInN() values. The draw stands last, so no random number is used up when a tag is
  // ruled out anyway. A drawn tag carries index -1.
  const bool tagged = fromLevel ? plusNIndx >= 0
                                : board.GameStatus != GameState::PreWinAnimations && !board.AllPlusNItemsGenerated() &&
                                      Random::Range(0, board.ItemPlusNOneInN()) == 0;
  if (!tagged) return;

  const bool moves = board.LC->limitType == LIMIT::MOVES;
  Node& overlay = Instantiate(moves ? "Prefabs/5moves" : "Prefabs/5sec", &GetNode());
  overlay.SetName(moves ? "5moves" : "5sec").SetLocalScale(PLUS_N_SCALE);
  overlay.Get<PlusN>()->plusNIndx = plusNIndx;
  board.OnPlusNItemsGenerated();
}

Ref<Node> Item::GetPlusNOverlay() const {
  for (const char* name : {"5sec", "5moves"}) {
    if (const Ref<Node> overlay = GetNode().Find(name); overlay && !overlay->Doomed()) return overlay;
  }
  return nullptr;
}

void Item::RemovePlusNOverlay() {
  if (const Ref<Node> overlay = GetPlusNOverlay()) overlay->Destroy();
}

// A code outside the palette, such as -1, is stored but leaves the sprite as it was.
void Item::SetColor(int col) {
  COLOR = col;
  if (col >= 0 && col < MAX_COLORS) sprRenderer->sprite = PieceArt::Instance().items[col];
}

// The low three bits are the colour and the rest is the kind: 19 gives kind 2 and colour 3.
void Item::SetFromSaveCode(int code) {
  const auto [type, color] = GetTypeAndColorFromSaveCode(code);
  currentType = type;
  COLOR = color;
  if (type == ItemsTypes::INGREDIENT) {
    sprRenderer->sprite = PieceArt::Instance().ingredientItems[color < INGREDIENT_KINDS ? color : 0];
  } else if (Sprite powerup = GetSprite(color, type)) {
    sprRenderer->sprite = std::move(powerup);
  } else {
    SetColor(color);
  }
}

bool Item::TypeMatchesIngredientTargetType(const Item& itm, TargetType tType) {
  return itm.currentType == ItemsTypes::INGREDIENT &&
         itm.COLOR - FIRST_INGREDIENT_COLOR == static_cast<int>(tType) - static_cast<int>(TargetType::INGREDIENT1);
}

void Item::ChangeType(bool allowDetonationInCurrFall, bool bDueToChocoRainbow) {
  try {
    sprRenderer->SetEnabled(true);
    if (allowDetonationInCurrFall) square->ClearLastHitMoveID();
    bChangeTypeDueToChocoRainbow = bDueToChocoRainbow;
    StartRoutine(ChangeTypeCor());
  } catch (const std::exception& error) {
    CustomAnalyticsEvent::LogEvent(
        "event_report_issue",
        {{"issue_name", "Item-ChangeType"}, {"stack_trace", GetNode().Path()}, {"message", error.what()}}, true, false);
  }
}

Routine Item::ChangeTypeCor() {
  if (GetSprite(COLOR, nextType)) {
    anim->SetTrigger("appear");
    const SoundClips& clips = SoundBase::Clips();
    SoundBase::PlayOneShot(nextType == ItemsTypes::EXPLOSIVE ? clips.appearExplosive : clips.appearStipedColorRainbow,
                           1);
  }
  while (!appeared) co_await EndOfFrame{};
  // The start hook may have taken nextType over during the wait; going on would then replace the
  // sprite with the empty one for NONE.
  if (nextType == ItemsTypes::NONE) co_return;
  sprRenderer->sprite = GetSprite(COLOR, nextType);
  currentType = std::exchange(nextType, ItemsTypes::NONE);
  SetItemVFX(currentType);
}

Sprite Item::GetSprite(int, ItemsTypes type) {
  const PieceArt& art = PieceArt::Instance();
  switch (type) {
    case ItemsTypes::VERTICAL_STRIPPED: return art.stripedItems.vertical;
    case ItemsTypes::HORIZONTAL_STRIPPED: return art.stripedItems.horizontal;
    case ItemsTypes::EXPLOSIVE: return art.explosiveItems;
    case ItemsTypes::RAINBOW: return art.rainbowItems;
    case ItemsTypes::FIRECRACKER: return art.fireCrackerItems;
    case ItemsTypes::TNT: return art.tntItems;
    default: return {};
  }
}

void Item::SetItemVFX(ItemsTypes type) {
  const PieceArt& art = PieceArt::Instance();
  const Prefab* effect = type == ItemsTypes::EXPLOSIVE     ? &art.prefabVfxExplosive
                         : type == ItemsTypes::RAINBOW     ? &art.prefabVfxRainbow
                         : type == ItemsTypes::FIRECRACKER ? &art.prefabVfxFirecracker
                                                           : nullptr;
  // A kind without an effect keeps whatever hangs on the sprite; for the others the old effect
  // goes first, so that the two don't pile up.
  if (!effect) return;
  if (goItemVfx) goItemVfx->Destroy();
  goItemVfx = effect->Instantiate(&sprRenderer->GetNode());
}

Ref<SpriteRenderer> Item::GetCurrSpriteRenderer() const {
  if (sprRenderer->sprite) return sprRenderer;
  return siInst ? siInst->currSpriteRenderer : nullptr;
}

void Item::RendererEnable(bool bEnable) {
  const Ref<SpriteRenderer> renderer = GetCurrSpriteRenderer();
  if (!renderer || renderer->Enabled() == bEnable) return;
  renderer->SetEnabled(bEnable);
  // A bonus tag comes and goes with its piece.
  for (Node* shown : {&renderer->GetNode(), GetPlusNOverlay().Get()}) {
    if (!shown) continue;
    // A fade still under way would raise the alpha again after a hide, so it is stopped first.
    Tween::CancelAll(*shown);
    shown->SetAlpha(0);
    if (bEnable) Tween::Alpha(*shown, 1, LevelView::inst()->itemFallAlphaTweenTime);
  }
}

void Item::SortOrderIncrement(SpriteRenderer* sprR, int orderIncr) {
  if (sprR) sprR->GetNode().SetSortingOrder(sprR->GetNode().SortingOrder() + orderIncr);
}

void Item::SetAppeared() {
  // The exchange lets the idle motion start once, however often this is called.
  if (!std::exchange(appeared, true) && IsTypePowerup(currentType)) StartIdleAnim();
}

void Item::StartIdleAnim() {
  const float breathSpeed = Random::Visual().Range(0.02f, 0.07f);
  // Dividing by SCALE makes up for the root's scale: 0.05 / 0.6 is about 0.083 locally and 0.05 in
  // the world. The cycle value 2 * 0.05 / breathSpeed runs from 5 at speed 0.02 down to about 1.43
  // at 0.07.
  sprRenderer->GetNode().Get<IdleSprite>()->Start(
      currentType == ItemsTypes::RAINBOW ? IdleSprite::Rock(rainbowIdleAmp, 1 / rainbowIdleFreq)
                                         : IdleSprite::Breathe(BREATH_DEPTH / SCALE, 2 * BREATH_DEPTH / breathSpeed));
}

Routine Item::GenRandomSprite() {
  co_await FixedStep{};
  sprRenderer->sprite = PieceArt::Instance().items[Random::Visual().Range(0, MAX_COLORS)];
}

Color Item::GetScoreColor() const {
  const std::vector<Color>& colors = LevelView::inst()->scoresColors;
  return colors.at(COLOR >= 0 && COLOR < std::ssize(colors) ? COLOR : 0);
}

Ref<Node> Item::PlayEffect(const Prefab& prefab, float duration) const {
  return PlayEffect(prefab, GetNode().Position(), duration);
}

Ref<Node> Item::PlayEffect(const Prefab& prefab, Vec2 pos, float duration) const {
  if (!prefab) return nullptr;
  Node& effect = prefab.InstantiateAt(pos);
  if (duration != 0) effect.Destroy(duration);
  return effect;
}

void Item::DestroyItem(const DestroyRequest& request) { Role<IDetonation>::Get()->DestroyItem(*this, request); }

void Item::SetDestroying(bool value) {
  // Only a real change moves the board's count, so a repeated call with the same value doesn't
  // count a piece twice.
  if (std::exchange(destroying, value) != value) LevelView::inst()->nItemsWaitingDestroy += value ? 1 : -1;
}

void Item::PlayDestroyAnimation(std::string_view name) { PieceClips::Leave(*anim, name); }

void Item::PlayFormationAnimation() {
  // The offset runs from this piece to the powerup: from (5, 4) to (3, 4) it is (-2, 0).
  // pwrupFormationCoords must be set before, as its default of (-1, -1) would be taken for a cell.
  const glm::ivec2 offset = pwrupFormationCoords - glm::ivec2(square->col, square->row);
  PlayDestroyAnimation(offset == glm::ivec2(0) ? "destroy" : PieceClips::AddFormation(*anim, offset));
}

void Item::SetAnimationDestroyingFinished() {
  animationFinished = true;
  LevelView::inst()->itemsHided = true;
}

Ref<Item> Item::ItemAt(int deltaCol, int deltaRow) const {
  const Ref<Square> neighbour = square->GetNeighbor(deltaCol, deltaRow);
  return neighbour ? neighbour->item : nullptr;
}

}  // namespace Quindle
