// One piece on the board. A cell makes it (Square::GenItem) and the match engine removes it. It chooses its kind and
// colour in its start hook, unless GenColor was called before. At rest it costs nothing in a frame.
//
// Its node has the collider and the animator, at a scale of 0.6. Clips move the child "Body"; "Body/Sprite" has
// sprRenderer, at a world scale of 1. To draw a piece in front, set the sorting of its own node.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/blast.h"
#include "board/pieces/item_kinds.h"
#include "board/prefab.h"
#include "core/vocabulary/target_type.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {

class Animator;
class FallPath;
class Item;
class Portal;
class SpecialItemPrefab;
class Square;

// The shake of a piece that a blast has reached.
struct ItemBlastState {
  std::vector<Impulse> blastImpulses;
  int indxImpulse = 0;
  float blastDelay = 0;
  float blastDislodgePeriod = 0;
  float blastDislodgeWait = 0;
  float mass = 1;
  float springK = 1;
  float dampingK = -1;
  Vec2 vel{0};
};

// What matches and detonations note on a piece.
struct ItemMatchState {
  int matchClr = -1;
  glm::ivec2 pwrupFormationCoords{-1, -1};  // the cell of the powerup that it merges into
  bool powerupProcessed = false;
  bool boost = false;
  int createdFromNextTypeAtPlayerOpId = -1;
  int createdFromNextTypeAtCombo = -1;
  bool bChangeTypeDueToChocoRainbow = false;
  Ref<Item> DestroyColor_ItemSwapped;
  int nDestroyColorRays = 0;
  float rainbowGlowDuration = 2;
  bool bDestroyed = false;
  bool animationFinished = false;
};

struct ItemMotionState {
  // The drag. The delta and the direction point from the pointer back to the press.
  bool dragThis = false;
  Vec2 mousePos{0};
  Vec2 deltaPos{0};
  Vec2 switchDirection{0};
  Ref<Square> neighborSquare;
  Ref<Item> switchItem;
  float minSwipeDelta = 0.3f;
  Vec2 moveDirection{0};  // after a swap: where the dragged piece was, less where it is

  bool falling = false;
  bool justCreatedItem = false;  // entered from above and not yet landed
  float fallDelay = 0;
  Ref<FallPath> fpath;
  int computeFP_LastSteppedAtId = -1;
  std::vector<const Portal*> fallPortals;
  bool bConveyorMoveActive = false;
};

class Item : public Component, public ItemKinds, public ItemMatchState, public ItemMotionState, public ItemBlastState {
 public:
  enum class GenFrom { LevelItems, MakeEasy, MakeHard, Specified, ItemGenConfig, AutoSpecified };

  struct SpecialHit {
    bool bTookHit = false;
    bool usedUp = false;
  };
  struct SpecialCollect {
    Ref<Node> go;  // none while layers remain, and for an empty hidden piece
    bool bRotate = false;
    float endScale = 0.5f;
    bool bUseNoEffect = false;
  };

  static constexpr float SCALE = 0.6f;
  // Local depth on a cell, at rest and where a fall aims: in front of its cell and block layers, behind wires.
  static constexpr float fallPosOffset = -0.2f;

  void OnStart() override;

  // Kind and colour

  void GenColor(int exceptColor = -1, bool onlyNONEType = false, bool bRegenAfterAutoMatch = false);
  // Appends the colours of the plain pieces at those (column, row) offsets.
  void GetNeighborColors(std::vector<int>& neighbourColors, std::span<const glm::ivec2> neighborCoordDeltas) const;
  void SetColor(int col);
  // Turns the piece into its nextType.
  void ChangeType(bool allowDetonationInCurrFall, bool bDueToChocoRainbow);
  void SetFromSaveCode(int code);
  void OnCombined() { matchClr = COLOR; }
  bool MatchesColor(int cOLOR) const { return COLOR == cOLOR && currentType == ItemsTypes::NONE; }
  static bool TypeMatchesIngredientTargetType(const Item& itm, TargetType tType);
  bool IsInFormation() const { return pwrupFormationCoords.x >= 0; }

  // Looks

  // Empty for a kind that is no powerup.
  static Sprite GetSprite(int color, ItemsTypes type);
  void SetItemVFX(ItemsTypes type);
  Ref<SpriteRenderer> GetCurrSpriteRenderer() const;
  void RendererEnable(bool bEnable);
  static void SortOrderIncrement(SpriteRenderer* sprR, int orderIncr);
  void SetAppeared();
  void StartIdleAnim();
  Routine GenRandomSprite();
  // The child with the PlusN tag, or none.
  Ref<Node> GetPlusNOverlay() const;
  void RemovePlusNOverlay();
  Color GetScoreColor() const;
  // At the piece, or at `pos`; destroyed after `duration` seconds unless that is 0. None without a template.
  Ref<Node> PlayEffect(const Prefab& prefab, float duration = 1) const;
  Ref<Node> PlayEffect(const Prefab& prefab, Vec2 pos, float duration) const;

  // Destruction

  void DestroyItem(const DestroyRequest& request = {});
  bool Destroying() const { return destroying; }
  // Keeps the board's count of pieces that wait to be destroyed.
  void SetDestroying(bool value);
  bool IsDestroyed() const { return bDestroyed; }
  // Fires a trigger of the animator: "destroy", "bomb" or "disAppear".
  void PlayDestroyAnimation(std::string_view name);
  // Slides into the forming powerup ("FRM-L2", "FRM-R1B1", ...), or plays "destroy" on the powerup's own cell.
  void PlayFormationAnimation();
  // The last event of "destroy" and of every formation clip.
  void SetAnimationDestroyingFinished();

  // Neighbours; none where there is no cell or no piece

  Ref<Item> GetLeftItem() const { return ItemAt(-1, 0); }
  Ref<Item> GetRightItem() const { return ItemAt(1, 0); }
  Ref<Item> GetTopItem() const { return ItemAt(0, -1); }
  Ref<Item> GetBottomItem() const { return ItemAt(0, 1); }
  Ref<Item> GetLeftTopItem() const { return ItemAt(-1, -1); }
  Ref<Item> GetRightTopItem() const { return ItemAt(1, -1); }
  Ref<Item> GetLeftBottomItem() const { return ItemAt(-1, 1); }
  Ref<Item> GetRightBottomItem() const { return ItemAt(1, 1); }

  // Input

  // From a press on the piece: follows the pointer until the swipe is long enough to start a swap.
  void BeginDrag();
  // From any release: ends a drag that has not started its swap.
  void ReleaseDrag();
  void SwitchDirection(Vec2 delta);
  void ResetDrag();
  static Vec2 GetMousePosition();
  static bool FTUEAllowsSwap(Square& sq1, Square& sq2);

  // Motion

  // Swaps with whatever is on neighborSquare.
  Routine Switching();
  void StartAnimateAlongPath();
  // Slides to its cell. A copy that leaves a belt's end fades on its way to `posPartMaxNext`, a place in the field.
  void StartConveyorMove(float delay, Node* transFadeOut = nullptr, Vec2 posPartMaxNext = Vec2(0));
  bool IsConveyorMoveActive() const { return bConveyorMoveActive; }
  // Moves the links between piece and cell, not the node.
  void CheckNeedToFall(Square& _square);
  // Each moves the links to a free cell diagonally below, if there is one.
  bool GetNearEmptySquares();
  bool GetNearEmptySquaresLeft();
  static Vec2 GetDeltaPositionFromSquare(const Square& sq, Vec2 delta);
  // Puts the node exactly on its cell.
  void SnapToSquare();

  // Special pieces

  void CreateSpecialItem(int prefabIndx, int startAtLayer);
  SpecialHit ProcessSpecialItemHit(bool byPowerup, int matchClr);
  void InitColorChanger();
  void UpdateColorChangerLayers(bool bChangeClr, bool bInstant);
  TargetType GetSpecialTargetType() const;
  SpecialCollect GetSpecialCollectedGO() const;

  Ref<Square> square;
  Ref<SpriteRenderer> sprRenderer;
  Ref<Animator> anim;
  Ref<Node> goItemVfx;

  ItemsTypes currentType = ItemsTypes::NONE;
  // -1 until chosen; 1001 and 1002 for the ingredients.
  int COLOR = -1;
  // The kind that it is about to take, and what goes with that.
  ItemsTypes nextType = ItemsTypes::NONE;
  int nextTypeClr = 0;
  int nextTypeSpecialPrefabIndx = 0;
  int nextTypeStartAtLayer = 0;

  GenFrom genFrom = GenFrom::LevelItems;
  int specifiedCol = -1;
  bool bGenColorOnStart = true;
  bool bHideOnStart = false;
  bool bGeneratdFromLevelItems = false;
  bool appeared = false;

  Ref<SpecialItemPrefab> siInst;
  Ref<Node> goSpecialCollect;
  int startAtClr = 0;
  int currColorChangerClr = 0;

  float rainbowIdleAmp = 10;
  float rainbowIdleFreq = 0.25f;

 private:
  Ref<Item> ItemAt(int deltaCol, int deltaRow) const;
  Routine ChangeTypeCor();
  Routine FollowDrag();
  void TryAddPlusNOverlay();
  int GetTargetIndx(TargetType type);

  bool destroying = false;
  std::optional<int> targetIndx;
  RoutineHandle m_drag;
};

}  // namespace Quindle

using Quindle::Item;
