/*
 * Runs the whole app through the harness, past the play button and up to a loaded profile, then
 * checks what survives a relaunch and what is reported to analytics. Reports are read back from
 * the analytics file, so they cover everything written since the file was started.
 */
#include "core/account/offline_gs_manager.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "core/save/custom_data_manager.h"
#include "driver/harness.h"
#include "platform/data/files.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

class AccountConnection : public testing::Test {
 protected:
  AccountConnection() {
    game.Until("playBtn");
    game.Tap("playBtn");
    AwaitProfile();
  }

  void AwaitProfile() {
    // The manager may not exist yet during a launch, so the null check has to come before the
    // profile is asked for.
    game.Until([] { return OfflineGSManager::Instance() && OfflineGSManager::Instance()->IsProfileLoaded(); });
  }

  static std::vector<Json> Reports(const char* name) {
    std::vector<Json> reports;
    for (const std::string& line : SplitNonEmpty(Files::Read("analytics.jsonl").value(), "\n")) {
      if (const Json entry = Json::Parse(line).value(); entry["event"] == name) reports.push_back(entry["parameters"]);
    }
    return reports;
  }

  Harness game{{.noTutorial = true}};
};

TEST_F(AccountConnection, ARelaunchKeepsWhatAFirstLevelPlayerHadNotUploaded) {
  game.Step(10);
  CustomDataManager::Instance()->SyncPendingData();
  // The value is set after the sync, so it is still waiting for upload when the app restarts; a
  // reload that preferred older data would lose the 3.
  CustomDataManager::Instance()->SetInt("Lesson", 3);
  game.Restart();
  AwaitProfile();
  EXPECT_EQ(CustomDataManager::Instance()->GetInt("Lesson"), 3);
}

TEST_F(AccountConnection, ReportsErrorsAndOneLowMemoryWarningForEachResume) {
  game.ExpectError("boom");
  Log::Warning("only a warning");
  // The first line becomes the condition and the rest is cut into pieces: 120 characters give 99
  // in stack_trace1 and 21 in stack_trace2. The warning logged before it yields no report.
  Log::Error("boom\n{}", std::string(120, 'x'));
  game.Step(2);
  const std::vector<Json> errors = Reports("threaded_message");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["condition"].AsString(), "boom");
  EXPECT_EQ(errors[0]["stack_trace1"].AsString().size(), 99u);
  EXPECT_EQ(errors[0]["stack_trace2"].AsString().size(), 21u);

  Engine& engine = game.GetApp().GetEngine();
  engine.SendLowMemory();
  engine.SendLowMemory();
  game.Clock(1);
  engine.SendLowMemory();
  // Three signals make two reports: the second follows the first directly and is dropped, while
  // the one after the Clock call counts again.
  EXPECT_EQ(Reports("low_memory_warning").size(), 2u);
}

}  // namespace
}  // namespace Quindle
