#include <gtest/gtest.h>

#include <filesystem>

#include "backend/storage/database.h"
#include "driver/temporary_folder.h"

namespace Quindle::Backend {
namespace {

// A defined function is read once for each run of a statement, however many rows it meets, and anew at the next run.
TEST(Database, ADefinedFunctionIsReadOncePerStatement) {
  Database db(":memory:", false);
  int calls = 0;
  std::int64_t bound = 10;
  db.Define("bound", [&] {
    ++calls;
    return bound;
  });
  db.Run(R"(
    CREATE TABLE numbers (n INTEGER);
    WITH RECURSIVE counting (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counting WHERE n < 1000)
      INSERT INTO numbers SELECT n FROM counting;
    CREATE VIEW capped AS SELECT min(n, bound()) AS n FROM numbers;)");
  for (const std::int64_t cap : {10, 20}) {
    SCOPED_TRACE(cap);
    bound = cap;
    calls = 0;
    EXPECT_EQ(db.Value("SELECT sum(n) FROM capped").AsInt64(), cap * (cap + 1) / 2 + (1000 - cap) * cap);
    EXPECT_EQ(calls, 1);
  }
}

// What a person who typed the path needs to put it right.
TEST(Database, AFileThatCannotBeOpenedIsNamedWithWhatStandsInTheWay) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path() + "/a folder");
  const struct {
    std::string file;
    std::string message;
  } CASES[] = {
      {folder.Path() + "/no such folder/players.db", "cannot open the database " + folder.Path() +
                                                         "/no such folder/players.db: there is no folder " +
                                                         folder.Path() + "/no such folder"},
      {folder.Path() + "/a folder", "cannot open the database " + folder.Path() + "/a folder: Is a directory"},
  };
  for (const auto& [file, message] : CASES) {
    try {
      Database db(file, false);
      ADD_FAILURE() << file << " opened";
    } catch (const DatabaseFailure& failure) {
      EXPECT_EQ(failure.what(), message);
    }
  }
}

}  // namespace
}  // namespace Quindle::Backend
