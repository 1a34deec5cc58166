// A database that a start finds damaged is refused, and its file and journal are left byte for byte as they were
// found, whichever of its pages is torn.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "driver/temporary_folder.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class DamagedFile : public BackendTest {
 protected:
  void SetUp() override {
    options.databaseFile = file;
    options.verifyDatabase = true;
    Restart();
    for (const char* name : {"Ann", "Bob", "Cid"}) SetLevel(NewPlayer(name), 6);
    server.reset();
  }

  // The newest commit stays in the journal, as a sudden end leaves it: a clean close would fold it into the file.
  void EndSuddenlyAfterACommit() {
    std::optional<Database> writer{std::in_place, file, false};
    writer->Value("PRAGMA wal_autocheckpoint = 0");
    // The saves' triggers recount clans by the campaign's bound, which a server defines on its connections.
    writer->Define("highest_level", [] { return 101; });
    writer->Execute("UPDATE player_data SET value = '9' WHERE key = 'CurrentMatchThreeLevel'");
    pageSize = writer->Value("PRAGMA page_size").AsInt64();
    accountsRoot = writer->Value("SELECT rootpage FROM sqlite_master WHERE name = 'accounts'").AsInt64();
    for (const char* part : {"", "-wal"}) fs::copy_file(file + part, file + part + ".left");
    writer.reset();
    for (const char* part : {"", "-wal"}) fs::rename(file + part + ".left", file + part);
    fs::remove(file + "-shm");
  }

  // The pages that the journal holds newer copies of, which hide what is torn in the file.
  std::set<std::int64_t> PagesInTheJournal() const {
    constexpr std::size_t HEADER = 32, FRAME_HEADER = 24;
    const std::string journal = Bytes(file + "-wal");
    std::set<std::int64_t> pages;
    for (std::size_t frame = HEADER; frame + FRAME_HEADER <= journal.size(); frame += FRAME_HEADER + pageSize) {
      const auto byte = [&](std::size_t at) {
        return static_cast<std::int64_t>(static_cast<unsigned char>(journal[at]));
      };
      pages.insert(byte(frame) << 24 | byte(frame + 1) << 16 | byte(frame + 2) << 8 | byte(frame + 3));
    }
    return pages;
  }

  void Tear(std::int64_t offset, std::size_t length) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(length, '\xff');
  }

  TemporaryFolder folder;
  const std::string file = folder.Path() + "/server.db";
  std::int64_t pageSize = 0;
  std::int64_t accountsRoot = 0;
};

TEST_F(DamagedFile, IsRefusedAndKeptAsFoundTogetherWithItsJournalWhereverItIsTorn) {
  EndSuddenlyAfterACommit();
  const std::set<std::int64_t> journalled = PagesInTheJournal();
  ASSERT_FALSE(journalled.empty());
  std::int64_t lastUnjournalled = static_cast<std::int64_t>(fs::file_size(file)) / pageSize;
  while (journalled.contains(lastUnjournalled)) --lastUnjournalled;
  const std::string sound = Bytes(file), soundJournal = Bytes(file + "-wal");

  const struct {
    const char* where;
    std::int64_t offset;
    std::size_t length;
  } CASES[] = {
      {"the first page's header", 0, 64},
      {"the first page's header, past its name", 16, 16},
      {"the first page past its header", 100, 64},
      {"the root of a table", (accountsRoot - 1) * pageSize, 64},
      {"the last page that the journal does not hold", (lastUnjournalled - 1) * pageSize, 64},
  };
  for (const auto& [where, offset, length] : CASES) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(journalled.contains(offset / pageSize + 1));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << sound;
    std::ofstream(file + "-wal", std::ios::binary | std::ios::trunc) << soundJournal;
    fs::remove(file + "-shm");
    Tear(offset, length);
    const std::string found = Bytes(file), foundJournal = Bytes(file + "-wal");

    EXPECT_THROW(Restart(), DamagedDatabase);
    EXPECT_TRUE(Bytes(file) == found);
    EXPECT_EQ(Bytes(file + "-wal").size(), foundJournal.size());
    EXPECT_TRUE(Bytes(file + "-wal") == foundJournal);
  }
}

}  // namespace
}  // namespace Quindle::Backend
