/*
 * Checks where configuration comes from: a downloaded bundle, or the defaults embedded in the app.
 * Bundles are handed to the config manager, and the loaded records, level texts and listeners are
 * then examined for the source that won. The remaining tests go over the embedded data itself,
 * looking for missing texts and sprites and for chance tables at their limits. Records and manager
 * are singletons, so a bundle set here is seen by all who read them.
 */
#include "core/config/game_items_name_pics.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/config/records/rewards_data.h"
#include "platform/data/resources.h"
#include "platform/render/sprite.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

struct Configuration : PlayerFixture {
  LoadedGameConfigurations& records = LoadedGameConfigurations::Instance();
  ConfigManager& source = ConfigManager::Instance();
};

TEST_F(Configuration, TheBundleWinsRecordByRecordUnlessItsTextIsMalformed) {
  // Kept across the reload to show that loading replaces the record and does not alter it: this
  // one still says 5 lives when the new one says 9.
  const auto before = records.MiscellaneousConfigs();
  const int embeddedStars = records.RewardConfig()->StarBoxStarCount;
  // One valid record and two malformed ones: the bad texts fall back to the embedded versions
  // without spoiling the good one. Boosters are absent from the bundle and come from the embedded
  // data too.
  UseBundle({{"MISCELLANEOUS_CONFIG", R"({"MaxLives": 9})"}, {"REWARDS_BOX_CONFIG", "{"}, {"LANGUAGES_CONFIG", "x"}});
  EXPECT_EQ(records.MiscellaneousConfigs()->MaxLives, 9);
  EXPECT_EQ(before->MaxLives, 5);
  EXPECT_EQ(records.RewardConfig()->StarBoxStarCount, embeddedStars);
  EXPECT_FALSE(records.BoosterConfig()->BoosterList.empty());
  EXPECT_NE(source.ConfigStringData("LANGUAGES_CONFIG"), "x");
}

TEST_F(Configuration, AHeldBundleIsTheOnlySourceOfLevelsUntilItIsUnloaded) {
  const auto& local = LocalDataManager::Instance();
  const auto bundle = std::make_shared<ContentBundle>(ContentBundle::Texts{{"2", "downloaded"}});
  source.InitConfigManager(bundle);
  EXPECT_EQ(local.GetLevelTextAsset(2), "downloaded");
  // Level 1 exists among the embedded resources, but a held bundle without it gives no level;
  // there is no fallback per level. The tutorial script is still found.
  EXPECT_EQ(local.GetLevelTextAsset(1), std::nullopt);
  EXPECT_NE(local.GetAPFTUEScript(), nullptr);

  source.DeleteAllDownloadedAssets();
  // The same bundle object is passed again, yet once the downloaded assets are deleted it no
  // longer supplies levels, and level 1 comes from the resources.
  source.InitConfigManager(bundle);
  EXPECT_EQ(local.GetLevelTextAsset(1), Resources::Text("Levels/1").value());
}

TEST_F(Configuration, ListenersRunBeforeTheRunCountsAsDone) {
  Object listener;
  std::vector<bool> seen;
  records.LoadedConfigs.Add(listener, [&] { seen.push_back(source.ConfigLoaded()); });
  source.SetConfigLoaded(false);
  source.InitConfigManager(nullptr);
  source.InitConfigManager(nullptr);
  // During the first run the flag is still false when the listener is called. The second run sees
  // true because nothing reset the flag in between.
  EXPECT_THAT(seen, testing::ElementsAre(false, true));
}

TEST_F(Configuration, EveryBoosterAndQuestTargetHasItsPictureAndName) {
  const std::string texts = source.GetDefaultConfig(eGameConfigurations::LANGUAGES_CONFIG).value();
  const auto expectShowable = [&](std::string_view textId, std::string_view sprite) {
    // Searching with the quotes included keeps an id from matching as part of a longer one.
    EXPECT_NE(texts.find(fmt::format("\"{}\"", textId)), std::string::npos) << textId;
    EXPECT_TRUE(Sprite::Find(sprite)) << sprite;
  };
  const ItemsNamePicData& catalogue = GameItemsNamePics::ItemsPicAndName();
  for (const auto& row : catalogue.ColorItems) expectShowable(row.StringID, row.Sprite);
  for (const auto& row : catalogue.PowerupTypeItems) expectShowable(row.StringID, row.Sprite);
  for (const auto& row : catalogue.BoostTypeItems) expectShowable(row.StringID, row.Sprite);
  for (const auto any : {catalogue.AnyColor, catalogue.AnyPowerup, catalogue.AnyBooster})
    Node::Build("Any", nullptr, any);

  for (const BoostersCountData& stocked : User().BoostersOwned()) {
    const BoosterData* row = records.BoosterConfig()->Find(stocked.BoosterType);
    // The row is dereferenced below, so a missing one has to end the test.
    ASSERT_NE(row, nullptr);
    EXPECT_NE(catalogue.Find(stocked.BoosterType), nullptr);
    expectShowable(row->Title, row->SpritePathPreGame);
    expectShowable(row->Description, row->SpritePathInGame);
  }
}

TEST_F(Configuration, ChanceTablesCopeWithTheirEdges) {
  // Chances of 0 and 100 take the luck out of the draw: 9 gets the first entry, 500 lies far
  // beyond the table and gets the last. An empty table yields false.
  const ExtraMoveProbability bands{10, {0, 100}};
  EXPECT_FALSE(bands.IsProbabiltyTrue(9));
  EXPECT_TRUE(bands.IsProbabiltyTrue(500));
  EXPECT_FALSE(ExtraMoveProbability().IsProbabiltyTrue(1));
  // The outer parentheses are needed because the macro would split its arguments at the commas
  // inside the braces. With weights 0 and 100 the reward is certain.
  EXPECT_EQ((BoosterRewardConfig{{{BoostType::Hand, 0}, {BoostType::Shovel, 100}}}.GenerateReward()),
            BoostType::Shovel);
}

}  // namespace
}  // namespace Quindle
