/*
 * Checks writing, resolving, setting aside and preferences against real files in a data folder.
 * The tests of failure choose a step through the fault hook, then read the folder back to see that
 * nothing is half done. The preferences test opens its own launches one after another on one
 * shared folder, so whatever a launch learns of an earlier one has come through the disk.
 */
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
    // Returning true makes the step fail. Whichever step it is, the old text must still be
    // readable and no temporary file may remain.
    Files::SetFaultHook([failing](FileStep step, std::string_view) { return step == failing; });
    EXPECT_FALSE(Files::Write("deep/down/file", "newer"));
    EXPECT_EQ(Files::Read("deep/down/file"), "old");
    EXPECT_FALSE(Files::Exists("deep/down/file.tmp"));
  }
}

TEST_F(FilesTest, NoPathLeadsOutOfTheDataFolder) {
  const std::string root = Files::DataFolder();
  // Going up is allowed as long as the path ends inside the folder.
  EXPECT_EQ(Files::Resolve(root + "/a/../b"), root + "/b");
  // The sibling root + "2/x" begins with the root's own text, so comparing prefixes alone would
  // let it in. The length 3 keeps the zero byte and what follows it in the string.
  for (const std::string& path : {std::string("../x"), std::string("a/../../x"), std::string("/etc/passwd"),
                                  root + "2/x", std::string("."), std::string(), std::string("a\0b", 3)}) {
    EXPECT_FALSE(Files::Resolve(path)) << path;
  }
}

// A database with its journal: the two move together, to the first number free for both, or not at all.
TEST_F(FilesTest, AFileIsSetAsideWithItsCompanionsOrNotAtAll) {
  const auto make = [] {
    ASSERT_TRUE(Files::Write("db", "pages"));
    ASSERT_TRUE(Files::Write("db-wal", "commits"));
  };
  make();
  // Number 1 is free for the database but taken for its journal, so both must go to 2. The missing
  // "-shm" is no obstacle.
  ASSERT_TRUE(Files::Write("db.damaged-1-wal", "an orphan"));
  EXPECT_EQ(Files::SetAside("db", {"-wal", "-shm"}), "db.damaged-2");
  EXPECT_EQ(Files::Read("db.damaged-2"), "pages");
  EXPECT_EQ(Files::Read("db.damaged-2-wal"), "commits");
  EXPECT_FALSE(Files::Exists("db-wal"));
  EXPECT_FALSE(Files::Exists("db.damaged-2-shm"));

  make();
  // Fails the journal's move alone. Whichever file goes first, the database must end up under its
  // old name, and number 3, the next free one, must stay unused.
  Files::SetFaultHook(
      [](FileStep step, std::string_view path) { return step == FileStep::Rename && path.ends_with("-wal"); });
  EXPECT_EQ(Files::SetAside("db", {"-wal"}), std::nullopt);
  EXPECT_EQ(Files::Read("db"), "pages");
  EXPECT_EQ(Files::Read("db-wal"), "commits");
  EXPECT_FALSE(Files::Exists("db.damaged-3"));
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
    // A number stored as a float is not converted for GetInt, which gives the fallback.
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    Files::Write("preferences.json", "{\"level\":");
  });
  // Each damaged file is kept.
  for (const char* damage : {"[1]", ""}) {
    // Each round starts on the damage left by the launch before it: first the cut-off object, then
    // "[1]". Setting a value writes a good file again, which the next launch damages in turn.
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
    // An empty file counts as damage too, not as a first start.
    EXPECT_EQ(Files::Read("preferences.json.damaged-3"), "");
  });
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Quindle
