// An item generator's board object: it takes hits stage by stage, dispenses to the board or to a goal, starts over,
// and in the end destroys itself. Its clips drive it through their events.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "board/effects/destroy_effects.h"
#include "board/model/level_records.h"
#include "board/prefab.h"
#include "core/vocabulary/items_types.h"
#include "core/vocabulary/square_types.h"
#include "core/vocabulary/target_type.h"
#include "platform/animation/clip.h"
#include "platform/data/enum_names.h"

namespace Quindle {

class ClipPlayer;
class Item;
class SpriteRenderer;

// The kind of a generator's cells is ItemGen_01 for ItemGen_01 here, and so on.
enum class ItemGeneratorType {
  ItemGen_01 = 1,
  ItemGen_02,
  ItemGen_03,
  ItemGen_04,
  ItemGen_05,
  ItemGen_06,
  ItemGen_07,
  ItemGen_08,
  ItemGen_09,
  ItemGen_10,
  ItemGen_11,
  ItemGen_12,
  ItemGen_13,
  ItemGen_14,
  ItemGen_15,
  ItemGen_16,
  ItemGen_17,
  ItemGen_18,
  ItemGen_19,
  ItemGen_20
};
QUINDLE_ENUM_NAMES(ItemGeneratorType, ItemGen_01, ItemGen_02, ItemGen_03, ItemGen_04, ItemGen_05, ItemGen_06,
                   ItemGen_07, ItemGen_08, ItemGen_09, ItemGen_10, ItemGen_11, ItemGen_12, ItemGen_13, ItemGen_14,
                   ItemGen_15, ItemGen_16, ItemGen_17, ItemGen_18, ItemGen_19, ItemGen_20)

// In the order of their goal types, which begin at DC_01.
enum class DirectCollectItemType {
  DCItem_01,
  DCItem_02,
  DCItem_03,
  DCItem_04,
  DCItem_05,
  DCItem_06,
  DCItem_07,
  DCItem_08,
  DCItem_09,
  DCItem_10
};

// The cells that a generator of that kind covers; NONE for a number outside the kinds.
SquareTypes SquareTypeOf(ItemGeneratorType type);

struct GeneratedItem {
  ItemsTypes itemType = ItemsTypes::NONE;
  int ingredientVariant = 0;
  DirectCollectItemType itemDCType = DirectCollectItemType::DCItem_01;
  SpecialItemType itemSpecialType = SpecialItemType::SingleStage;
  int itemClr = 0;
  int itemLayer = 0;
  int itemSpecialPrefabIndx = 0;
  // What shows the item inside the generator.
  Ref<Node> goCollectable{};
  Prefab prefabItemTrail{};
  // The goal that it serves. Kinds that no goal counts keep what was authored.
  TargetType targetType = TargetType::NONE;
  bool bTargetReached = false;
  // Found when the generator wakes.
  Ref<SpriteRenderer> sprRCollectable{};

  void InitTargetType();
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
  ItemGeneratorType type;
  // Adds the ItemGeneratorPrefab and its ClipPlayer.
  Layout layout;

  bool MatchesSquareType(SquareTypes squareType) const { return squareType == SquareTypeOf(type); }
};

// Indexed by the template numbers of level texts.
const std::vector<ItemGeneratorTemplate>& ItemGeneratorPrefabs();
// The records of the effects with which items leave for their goals, under the generators' squareType.
std::vector<sqDestroyEffectData> ItemGeneratorCollectEffects();

class ItemGeneratorPrefab : public Component {
 public:
  enum class State { StandBy, ProcessingHit, Destroying, Destroyed };

  // Finds its clip player and its items' pictures, and checks its transitions. A stage that two transitions leave is
  // an authoring error, and throws.
  void OnCreate() override;
  void OnStart() override;

  // Counted back from the last stage: at 0, one hit completes it.
  void InitAtStage(int iStage);
  // The start stage that gives the current one.
  int GetBoardStateStartAtStage() const { return StageCount() - 1 - currStage; }
  bool MatchesSquareType(SquareTypes sqType) const { return sqType == SquareTypeOf(type); }

  // False when the hit is refused. How many hits there were, and of which colours, makes no difference.
  bool ProcessHits(int nHits, const std::vector<int>* matchColors, int nHitsPowerup);
  // After the board has settled. During a stage's clip the transition's clip follows it.
  void DoAutoTransition();
  void UpdateTargetReachedFlags(int targetIndx);
  void DestructIfTargetReached();
  // Once neither a stage's clip nor a placement is running.
  void StartDestruct();
  // Starts over for another round, at stage 0.
  void Restart();

  int StagesLeftToCollect() const { return std::max(StageCount() - currStage, 0); }
  bool AllStagesCompleted() const { return currStage >= StageCount(); }
  bool AllItemsDispensed() const { return nItemsRemainingCollection == 0; }
  bool AllTargetsReached() const;
  // Of the first goal of that type, -1 when the level has none.
  int GetTargetIndx(TargetType targetType);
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

  ItemGeneratorType type = ItemGeneratorType::ItemGen_01;
  // Under which the effects of its items on their way to a goal are recorded; NONE for a plain flight.
  SquareTypes squareType = SquareTypes::NONE;
  std::vector<GeneratedItem> itemsGenerated;
  std::vector<Clip> stageAnims;
  // By stage, for a powerup's hit when bDispenseOnPwup is set.
  std::vector<Clip> stageAnimsDispense;
  std::vector<AutoTransitionData> autoTransitions;
  bool autoTransiOnlyIfNotHit = false;
  std::vector<int> stagesNoTrasitionOnHit;
  // A powerup's hit dispenses at once.
  bool bDispenseOnPwup = false;
  Clip destructAnim;
  // How many items it dispenses in its life; 0 or less is no limit.
  int Capacity = 0;
  bool destructible = false;
  // The rows in which it looks for a piece to replace.
  std::vector<int> replaceAtRowOrder;
  bool replaceAtRowRamdom = false;
  bool hitByPowerupOnly = false;
  bool bUseNoEffect = false;
  // As a piece's own scale, at which its picture fills a cell; 0 keeps the scale that it starts with.
  float collectEndScale = 1;
  float refillDelay = 0.5f;
  // Told at the end of each stage's clip whether every goal that it serves is met.
  std::function<void(bool bAllTargetsReached)> callbackOnStageAnimCompleted;

 private:
  int StageCount() const { return static_cast<int>(stageAnims.size()); }
  void CountDispense();
  void SampleAnim(const Clip& clip);
  void PlayAnim(const Clip& clip);
  void Destruct();
  Routine corDestruct();
  Routine corPlaceOnBoard(GeneratedItem gi);
  Routine FlyTo(Ref<Node> flying, Vec2 target);
  // Its copy falls off the board; the generator starts over once it is gone.
  void FallUncollected(GeneratedItem& gi);
  Ref<Item> ChoosePieceToReplace();

  Ref<ClipPlayer> cAnim;
  int currStage = 0;
  // -1 is no limit.
  int nItemsRemainingCollection = -1;
  State state = State::StandBy;
  std::map<int, const AutoTransitionData*> autoTransitionMap;
  // Waits for the end of the stage's clip that it would cut short.
  const Clip* m_pendingTransition = nullptr;
  int placeOnBoardInProgress = 0;
  RoutineHandle m_destruction;
  std::map<TargetType, int> m_targetIndx;
  // Scratch lists of the search for a piece to replace.
  std::vector<Ref<Item>> tmpItems;
  std::vector<int> tmpLstInt;
};

}  // namespace Quindle
