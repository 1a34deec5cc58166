/*
 * Checks how the launch answer is spread over its consumers: stored preferences, the update data,
 * the lives inventory, the news signal and the config state. AskAndAnswer sends one request and
 * feeds it an answer, and Complete supplies a full tree from which tests remove parts. The tests
 * then look at which effects took place, which reveals the order in which the answer is processed.
 */
#include "core/account/additional_data.h"

#include <gtest/gtest.h>

#include "core/account/account_events.h"
#include "core/account/app_update_data.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

struct AdditionalDataTest : PlayerFixture {
  AdditionalDataTest() {
    // Version and segment shape both sides of the exchange: the request's configCode becomes
    // android_v1_4_2_config_segment_b, and the Version keys in Complete end in 1_4_2. Changing
    // either value here means changing those texts too.
    BuildSettings::Instance().version = "1.4.2";
    User().SetUserSegment(eUserSegment::SEGMENT_B);
    AccountEvents::Instance().NewsReceived.Add(data, [this](const Json&) { ++news; });
    backend.online = true;
    backend.calls.clear();
  }

  // Asks, and answers with `answer`: a data tree, or errors when `refused`.
  Json AskAndAnswer(Json answer, bool refused = false) {
    // The config state outlives a single answer, so it is reset here; otherwise a true left by an
    // earlier run would pass for the result of this one.
    ConfigManager::Instance().SetConfigLoaded(false);
    data.GetAdditionalData();
    EXPECT_EQ(backend.calls.size(), 1u);
    RecordingBackend::Call call = backend.calls.front();
    // Clearing before the answer is delivered means that anything queued afterwards was caused by
    // the answer itself.
    backend.calls.clear();
    refused ? call.answer({.errors = std::move(answer)}) : call.answer({.scriptData = std::move(answer)});
    return call.request.attributes;
  }

  static Json Complete() {
    return Json::Parse(R"({
      "APP_UPDATE_DATA": {"AndroidConfig": {"AppVersion": "1.5.0", "AppVersionCode": 15}},
      "GAME_EVENTS_CONFIG": {"PowerRushEventData": {}},
      "Version": {"androidAssetBundleSegmentBChecksum_1_4_2": 77, "androidAssetBundleVersion_1_4_2": "v9"},
      "Lives": [{"ID": "g1", "senderName": "Ann"}, {"ID": "g2", "senderName": "Bo"}],
      "News": []
    })")
        .value();
  }

  AdditionalData data;
  int news = 0;
};

TEST_F(AdditionalDataTest, AnAnswerWithoutABundleConfiguresAtOnceAndBringsTheGifts) {
  const Json sent = AskAndAnswer(Complete());
  EXPECT_EQ(sent["platform"].AsString(), "android");
  EXPECT_EQ(sent["configCode"].AsString(), "android_v1_4_2_config_segment_b");

  EXPECT_TRUE(ConfigManager::Instance().ConfigLoaded());
  EXPECT_EQ(Prefs::GetString("AssetBundleVersion"), "v9");
  EXPECT_NE(Prefs::GetString("GAME_EVENTS_CONFIG"), "");
  ASSERT_TRUE(data.LatestAppUpdateData());
  EXPECT_EQ(data.LatestAppUpdateData()->AppVersion, "1.5.0");
  EXPECT_EQ(data.LivesInventory().size(), 2u);
  // The signal is raised even though the News list is empty.
  EXPECT_EQ(news, 1);
  EXPECT_TRUE(backend.calls.empty());
}

TEST_F(AdditionalDataTest, AnIncompleteAnswerKeepsWhatCameBeforeTheGapAndARefusalChangesNothing) {
  struct Case {
    const char* removed;
    bool appUpdateKept;
    bool eventsKept;
  };
  // The sections are taken in the order update data, events, Version, and the first one missing
  // ends the work. Without GAME_EVENTS_CONFIG, for example, APP_UPDATE_DATA is stored but the
  // bundle version is not, and the gifts are not reached either.
  for (const Case& gap :
       {Case{"APP_UPDATE_DATA", false, false}, Case{"GAME_EVENTS_CONFIG", true, false}, Case{"Version", true, true}}) {
    // Stored keys from the previous gap would otherwise look as if this answer had written them.
    Prefs::DeleteAll();
    Json answer = Complete();
    answer.Erase(gap.removed);
    AskAndAnswer(answer);
    EXPECT_EQ(Prefs::HasKey("APP_UPDATE_DATA"), gap.appUpdateKept) << gap.removed;
    EXPECT_EQ(Prefs::HasKey("GAME_EVENTS_CONFIG"), gap.eventsKept) << gap.removed;
    EXPECT_FALSE(Prefs::HasKey("AssetBundleVersion")) << gap.removed;
    EXPECT_FALSE(ConfigManager::Instance().ConfigLoaded()) << gap.removed;
    EXPECT_TRUE(data.LivesInventory().empty()) << gap.removed;
  }
  EXPECT_EQ(news, 0);

  Prefs::DeleteAll();
  AskAndAnswer(Json::Object({{"DETAILS", "timeout"}}), /*refused=*/true);
  EXPECT_FALSE(Prefs::HasKey("APP_UPDATE_DATA"));
  EXPECT_FALSE(ConfigManager::Instance().ConfigLoaded());
  EXPECT_TRUE(data.LivesInventory().empty());
}

TEST_F(AdditionalDataTest, WithNoBundleCachedForThisVersionTheLaunchConfiguresWithoutAsking) {
  // The key carries version 1.4.1 while the fixture runs 1.4.2, so this entry does not count as a
  // cached bundle.
  Prefs::SetString("ConfigURL1.4.1", "http://example.invalid/old");
  ConfigManager::Instance().SetConfigLoaded(false);
  data.Bundle().LoadCacheBundle();
  EXPECT_TRUE(ConfigManager::Instance().ConfigLoaded());
  EXPECT_FALSE(data.Bundle().Held());
  EXPECT_TRUE(backend.calls.empty());
}

}  // namespace
}  // namespace Quindle
