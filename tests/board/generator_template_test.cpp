// An item generator's object on its own: its stages, what it refuses, and its transitions.
#include "board/generators/item_generator_manager.h"
#include "board/generators/item_generator_prefab.h"
#include "board/level_view.h"
#include "board/obstacles/large_obstacle_manager.h"
#include "board/obstacles/large_obstacle_prefab.h"
#include "platform/animation/clip_player.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

// The waits in the tests are chosen against this: 0.5 s covers a clip, and 0.3 s covers one clip
// but not two in a row.
constexpr float CLIP_SECONDS = 0.2f;

// Builds a generator without a board or a level. Its clips write their names to `played` as they
// begin, and the generator reports finished stages through a callback that counts `completions`.
class GeneratorTemplate : public EngineTest {
 protected:
  // Every stage's clip, and every transition's, ends with its event; its one item has nothing to serve.
  Ref<ItemGeneratorPrefab> Make(int stages, int startAtStage, const std::function<void(ItemGeneratorPrefab&)>& design) {
    // The builder holds `stages` and `design` by reference, so it has to run inside
    // CreateInstance, while both still exist.
    const ItemGeneratorTemplate prefab{1, 1, stages, ItemGeneratorType::ItemGen_07, [&](Node& root) {
                                         root.Add<ClipPlayer>();
                                         auto& generator = root.Add<ItemGeneratorPrefab>();
                                         GeneratedItem item{.itemType = ItemsTypes::EXPLOSIVE};
                                         item.goCollectable = root.AddChild("Collectable");
                                         item.goCollectable->Add<SpriteRenderer>();
                                         generator.itemsGenerated = {item};
                                         for (int stage = 0; stage < stages; ++stage) {
                                           generator.stageAnims.push_back(Stage("stage"));
                                           generator.stageAnimsDispense.push_back(Stage("dispense"));
                                         }
                                         // Runs last, so a test can change whatever was set up
                                         // before it.
                                         design(generator);
                                       }};
    Ref<ItemGeneratorPrefab> generator = ItemGeneratorManager::CreateInstance(prefab, startAtStage);
    // Set after creation, so a stage that completed while the object was being built would not be
    // counted.
    generator->callbackOnStageAnimCompleted = [this](bool) { ++completions; };
    Frames(1);
    return generator;
  }

  // The event at 0 shows that the clip began, and the one at the end tells the generator that the
  // stage is done. Without the second, the generator would wait for its clip and go on refusing
  // hits.
  Clip Stage(std::string name) {
    return Clip(name)
        .Event(0, [this, name] { played.push_back(name); })
        .Event(CLIP_SECONDS, &ItemGeneratorPrefab::OnStageAnimCompleted);
  }

  std::vector<std::string> played;
  int completions = 0;
};

TEST_F(GeneratorTemplate, StagesCountBackFromTheLastAndHitsAreRefusedByItsRules) {
  const auto generator = Make(4, 0, [](ItemGeneratorPrefab&) {});
  EXPECT_EQ(generator->GetNode().Name(), "ItemGenerator_ItemGen_07");
  EXPECT_TRUE(generator->MatchesSquareType(SquareTypes::ItemGen_07));
  EXPECT_EQ(generator->GetBoardStateStartAtStage(), 0);
  // The stages left are startAtStage + 1: 0 gives 1 here, and 2 gives 3 for `powered` below. The
  // stage that rules and transitions refer to is the number of stages less those left, here 4 - 1
  // = 3.
  EXPECT_EQ(generator->StagesLeftToCollect(), 1);
  // Three hits are accepted with one stage to go; the surplus is dropped, and a single clip plays.
  EXPECT_TRUE(generator->ProcessHits(3, nullptr, 0));
  EXPECT_TRUE(generator->AllStagesCompleted());
  // The last argument marks a powerup's hit: 1 for a powerup, 0 for a plain one.
  EXPECT_FALSE(generator->ProcessHits(1, nullptr, 1)) << "during its clip, and it does not dispense on powerups";
  RunFor(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(generator->ProcessHits(1, nullptr, 0)) << "its stages are complete";
  // Goes back to all four stages, whatever stage the object started at.
  generator->Restart();
  EXPECT_EQ(generator->StagesLeftToCollect(), 4);
  EXPECT_EQ(played, std::vector<std::string>({"stage"}));

  const auto powered = Make(3, 2, [](ItemGeneratorPrefab& design) { design.bDispenseOnPwup = true; });
  // The first hit is taken and starts a clip; a second plain hit is refused while that clip plays,
  // yet a powerup's gets through.
  EXPECT_TRUE(powered->ProcessHits(1, nullptr, 0));
  EXPECT_FALSE(powered->ProcessHits(1, nullptr, 0));
  EXPECT_TRUE(powered->ProcessHits(2, nullptr, 1)) << "a powerup's hit dispenses at once";
  EXPECT_TRUE(powered->AllStagesCompleted());

  // Start 1 of 3 leaves two stages, so the generator is at stage 3 - 2 = 1, the one listed as not
  // reacting. The hit is refused, and no clip starts.
  const auto resting = Make(3, 1, [](ItemGeneratorPrefab& design) { design.stagesNoTrasitionOnHit = {1}; });
  EXPECT_FALSE(resting->ProcessHits(1, nullptr, 1));
  EXPECT_FALSE(resting->IsProcessing());
}

TEST_F(GeneratorTemplate, ATransitionDuringAStageClipFollowsIt) {
  // Start 1 of 2 leaves two stages, which is stage 0. The one transition leads from stage 1 back
  // to 0, so it applies after a hit.
  const auto generator =
      Make(2, 1, [this](ItemGeneratorPrefab& design) { design.autoTransitions = {{1, 0, Stage("duck")}}; });
  generator->DoAutoTransition();
  EXPECT_EQ(generator->StagesLeftToCollect(), 2) << "there is none from stage 0";
  EXPECT_TRUE(generator->ProcessHits(1, nullptr, 0));
  EXPECT_EQ(generator->StagesLeftToCollect(), 1);
  // The stage changes at once, from one left to two, while the clip of the transition waits its
  // turn.
  generator->DoAutoTransition();
  EXPECT_EQ(generator->StagesLeftToCollect(), 2);
  Frames(1);
  EXPECT_EQ(played, std::vector<std::string>({"stage"})) << "the stage's clip plays to its end";
  // The stage's clip ends at 0.2 s and "duck" begins, so at 0.3 s it is still playing. The
  // generator counts as idle all the same, and its one completion is that of the stage.
  RunFor(0.3);
  EXPECT_EQ(played, std::vector<std::string>({"stage", "duck"}));
  EXPECT_FALSE(generator->IsProcessing());
  EXPECT_EQ(completions, 1);
}

TEST_F(GeneratorTemplate, TwoTransitionsFromOneStageAreRefused) {
  // Both lead from stage 0 to stage 1. Sharing the same end does not make them acceptable.
  Make(2, 0,
       [this](ItemGeneratorPrefab& design) { design.autoTransitions = {{0, 1, Stage("a")}, {0, 1, Stage("b")}}; });
  // The error is raised while Make builds the object, and taking it here lets the test examine the
  // text.
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("two automatic transitions leave stage 0"), std::string::npos);
}

TEST_F(GeneratorTemplate, EachItemServesTheGoalOfItsKind) {
  // Variants count from 0, so variant 1 is INGREDIENT2. An item of type NONE has nothing to derive
  // a goal from and keeps the one it was given.
  const struct {
    GeneratedItem item;
    TargetType target;
  } cases[] = {
      {{.itemType = ItemsTypes::VERTICAL_STRIPPED}, TargetType::PWR_VERTICAL_STRIPPED},
      {{.itemType = ItemsTypes::HORIZONTAL_STRIPPED}, TargetType::PWR_HORIZONTAL_STRIPPED},
      {{.itemType = ItemsTypes::EXPLOSIVE}, TargetType::PWR_EXPLOSIVE},
      {{.itemType = ItemsTypes::RAINBOW}, TargetType::PWR_RAINBOW},
      {{.itemType = ItemsTypes::FIRECRACKER}, TargetType::PWR_FIRECRACKER},
      {{.itemType = ItemsTypes::TNT}, TargetType::PWR_TNT},
      {{.itemType = ItemsTypes::INGREDIENT, .ingredientVariant = 1}, TargetType::INGREDIENT2},
      {{.itemType = ItemsTypes::SPECIAL, .itemSpecialType = SpecialItemType::MultiStageColored},
       TargetType::SI_MULTISTAGE_COLORED},
      {{.itemType = ItemsTypes::DIRECT_COLLECT, .itemDCType = DirectCollectItemType::DCItem_10}, TargetType::DC_10},
      {{.itemType = ItemsTypes::NONE, .targetType = TargetType::ITEM3}, TargetType::ITEM3},
  };
  // Taken by value, since InitTargetType changes the item and the table is const.
  for (auto [item, target] : cases) {
    item.InitTargetType();
    EXPECT_EQ(item.targetType, target) << EnumName(item.itemType);
  }
}

TEST_F(GeneratorTemplate, CellKindsNameTheirTemplates) {
  // Generators take up 17 to 36: 17 is the first and 36 the twentieth. Obstacles end at 16.
  // Numbers outside a range give its first kind, so a result of ItemGen_01 or MultiLayer does not
  // prove that the cell holds one.
  const struct {
    int sqType;
    ItemGeneratorType generator;
    LargeObstacleType obstacle;
  } cases[] = {
      {0, ItemGeneratorType::ItemGen_01, LargeObstacleType::MultiLayer},
      {9, ItemGeneratorType::ItemGen_01, LargeObstacleType::MultiStage},
      {16, ItemGeneratorType::ItemGen_01, LargeObstacleType::MultiStageColored},
      {17, ItemGeneratorType::ItemGen_01, LargeObstacleType::MultiLayer},
      {18, ItemGeneratorType::ItemGen_02, LargeObstacleType::MultiLayer},
      {36, ItemGeneratorType::ItemGen_20, LargeObstacleType::MultiLayer},
  };
  for (const auto& [sqType, generator, obstacle] : cases) {
    EXPECT_EQ(ItemGeneratorManager::SquareTypeToLOType(sqType), generator) << sqType;
    EXPECT_EQ(LargeObstacleManager::SquareTypeToLOType(sqType), obstacle) << sqType;
  }
  EXPECT_EQ(LevelView::GetItemGeneratorPrefabIndx(SquareTypes::ItemGen_04), 3);
  // A cell that is no generator gives index 0 as well, the same as ItemGen_01, so a caller has to
  // know the kind of cell beforehand.
  EXPECT_EQ(LevelView::GetItemGeneratorPrefabIndx(SquareTypes::BLOCK), 0);
  const int stump = LevelView::GetLargeObstaclePrefabIndx(SquareTypes::LO_MULTISTAGE_HIDDEN);
  // The index must fit the list of prefabs: `at` throws if it lies outside, and the type shows
  // that it points to the right entry.
  EXPECT_EQ(LargeObstaclePrefabs().at(stump).type, LargeObstacleType::MultiStageHidden);
}

}  // namespace
}  // namespace Quindle
