#include <gtest/gtest.h>

#include "backend/storage/database.h"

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

}  // namespace
}  // namespace Quindle::Backend
