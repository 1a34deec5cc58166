// An item generator's board object: it takes hits stage by stage, dispenses to the board or to a goal, starts over,
// and in the end destroys itself. Its clips drive it through their events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/prefab.h"
#include "core/vocabulary/items_types.h"
#include "core/vocabulary/target_type.h"
#include "platform/animation/clip.h"

namespace Quindle {

class Item;
class SpriteRenderer;

struct GeneratedItem {
  ItemsTypes itemType = ItemsTypes::NONE;
  // Which ingredient, special kind or direct-collect item, from 0.
  int variant = 0;
  int itemClr = 0;
  int itemLayer = 0;
  int itemSpecialPrefabIndx = 0;
  Prefab prefabItemTrail{};
  Ref<SpriteRenderer> sprRCollectable{};
  bool bTargetReached = false;

  // The goal that it serves.
  TargetType Target() const;
};

struct AutoTransitionData {
  int fromStage;
  int toStage;
  Clip clip;
};

// What a level's line needs to know before there is an instance.
struct ItemGeneratorTemplate {
  int colSpan;
  int rowSpan;
  int stages;
  // Adds the ItemGeneratorPrefab and its ClipPlayer.
  Layout layout;
};

// Indexed by the template numbers of level texts. Template n covers its cells with ItemGen_01 + n.
const std::vector<ItemGeneratorTemplate>& ItemGeneratorPrefabs();

class ItemGeneratorPrefab : public Component {
 public:
  enum class State { StandBy, ProcessingHit, Destroying, Destroyed };

  // Counted back from the last stage: at 0, one hit completes it.
  void InitAtStage(int iStage);
  // False when the hit is refused.
  bool ProcessHits(bool byPowerup);
  void DoAutoTransition();
  void UpdateTargetReachedFlags(int targetIndx);
  void DestructIfTargetReached();

  int StagesLeftToCollect() const { return std::max(static_cast<int>(stageAnims.size()) - currStage, 0); }
  bool AllTargetsReached() const;
  bool IsProcessing() const { return state == State::ProcessingHit || IsDestroying(); }
  bool IsDestroying() const { return state == State::Destroying; }
  bool IsDestroyed() const { return state == State::Destroyed; }
  // Whether it is about to be destroyed, or is being.
  bool IsDestructionUnderWay() const { return IsDestroying() || m_destruction.Running(); }
  bool IsPlaceOnBoardInProgress() const { return placeOnBoardInProgress > 0; }

  // The events of its clips.
  void OnStageAnimCompleted();
  void PlaceOnBoard(int igIndx);
  void CollectCollectable(int igIndx);
  void OnDestructComplete() { state = State::Destroyed; }

  std::vector<GeneratedItem> itemsGenerated;
  std::vector<Clip> stageAnims;
  // By stage, for a powerup's hit. None: a powerup advances one stage like any hit.
  std::vector<Clip> stageAnimsDispense;
  std::vector<AutoTransitionData> autoTransitions;
  bool autoTransiOnlyIfNotHit = false;
  std::vector<int> stagesNoTrasitionOnHit;
  Clip destructAnim;
  // How many items it dispenses in its life; none is no limit.
  std::optional<int> nItemsRemainingCollection;
  bool destructible = false;
  // The rows in which it looks for a piece to replace.
  std::vector<int> replaceAtRowOrder;
  bool replaceAtRowRamdom = false;
  bool hitByPowerupOnly = false;
  bool bUseNoEffect = false;
  float collectEndScale = 0.5f;
  float refillDelay = 0.5f;

 private:
  bool AllItemsDispensed() const { return nItemsRemainingCollection == 0; }
  void CountDispense();
  void PlayAnim(const Clip& clip);
  void ShowStage();
  void Restart();
  void StartDestruct();
  Routine corDestruct();
  Routine corPlaceOnBoard(GeneratedItem gi);
  Routine FlyTo(Ref<Node> flying, Vec2 target);
  Ref<Item> ChoosePieceToReplace() const;

  int currStage = 0;
  State state = State::StandBy;
  int placeOnBoardInProgress = 0;
  RoutineHandle m_destruction;
};

}  // namespace Quindle
