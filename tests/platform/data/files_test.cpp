#include "platform/data/files.h"

#include <unistd.h>

#include <filesystem>

#include "platform/data/prefs.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedStepLeavesTheOldFileWhole) {
  ASSERT_TRUE(Files::Write("deep/down/file", "old"));
  for (const FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
    Files::SetFaultHook([failing](FileStep step, std::string_view) { return step == failing; });
    EXPECT_FALSE(Files::Write("deep/down/file", "newer"));
    EXPECT_EQ(Files::Read("deep/down/file"), "old");
    EXPECT_FALSE(Files::Exists("deep/down/file.tmp"));
  }
}

TEST_F(FilesTest, NoPathLeadsOutOfTheDataFolder) {
  const std::string root = Files::DataFolder();
  EXPECT_EQ(Files::Resolve(root + "/a/../b"), root + "/b");
  for (const std::string& path : {std::string("../x"), std::string("a/../../x"), std::string("/etc/passwd"),
                                  root + "2/x", std::string("."), std::string(), std::string("a\0b", 3)}) {
    EXPECT_FALSE(Files::Resolve(path)) << path;
  }
}

TEST(Prefs, KeepTheirTypesAcrossLaunchesAndSurviveADamagedFile) {
  const std::string folder = testing::TempDir() + "quindle-prefs-" + std::to_string(getpid());
  const auto launch = [&](const auto& body) {
    const Launch scope;
    ASSERT_TRUE(Files::SetDataFolder(folder));
    body();
  };
  launch([] {
    Prefs::SetFloat("volume", 1);
    Prefs::SetInt("level", 3);
  });
  launch([] {
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    Files::Write("preferences.json", "{\"level\":");
  });
  // Each damaged file is kept.
  for (const char* damage : {"[1]", ""}) {
    launch([&] {
      EXPECT_FALSE(Prefs::HasKey("level"));
      Prefs::SetInt("level", 4);
    });
    launch([&] { Files::Write("preferences.json", damage); });
  }
  launch([] {
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(Files::Read("preferences.json.damaged-1"), "{\"level\":");
    EXPECT_EQ(Files::Read("preferences.json.damaged-2"), "[1]");
    EXPECT_EQ(Files::Read("preferences.json.damaged-3"), "");
  });
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Quindle
