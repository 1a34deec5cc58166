// A database on a disk that fills up: a small file system of its own, mounted for the test where that is allowed.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "driver/temporary_folder.h"
#include "platform/base/log.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

class FullDisk : public BackendTest {
 protected:
  void SetUp() override {
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=4m,mode=0700") != 0) {
      GTEST_SKIP() << "No file system of its own can be mounted here: " << std::strerror(errno);
    }
    mounted = true;
    options.databaseFile = folder.Path() + "/server.db";
    Restart();
  }
  ~FullDisk() override {
    server.reset();
    if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
  }

  // Takes whatever room is left.
  void Fill() {
    std::ofstream filler(folder.Path() + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  void MakeRoom() { std::filesystem::remove(folder.Path() + "/filler"); }

  // Larger than any journal that the last run left.
  Json Save(const Player& player) {
    return Send(player, "UpdatePlayerStringData",
                Json::Object({{"dataKey", "bag"}, {"dataVal", std::string(200'000, 'b')}}));
  }

  TemporaryFolder folder;
  bool mounted = false;
};

TEST_F(FullDisk, AServerStartsServesReadsAndWritesAgainOnceThereIsRoom) {
  const struct {
    const char* what;
    // What the last run left beside the database: its journal, or nothing.
    bool journalKept;
  } cases[] = {{"after a run that kept its journal's files", true}, {"after a run that left no journal", false}};
  for (const auto& [what, journalKept] : cases) {
    SCOPED_TRACE(what);
    Restart();
    const Player ann = NewPlayer(std::string("Ann ") + (journalKept ? "1" : "2"));
    server.reset();
    // The journal holds nothing that the next start could write into.
    Database(options.databaseFile, false).Run("PRAGMA wal_checkpoint(TRUNCATE)");
    if (!journalKept) {
      for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(options.databaseFile + journal);
    }
    Fill();

    ASSERT_NO_THROW(Restart());
    if (journalKept) {
      EXPECT_EQ(Ask(ann, "AccountDetails")["displayName"], Json(std::string("Ann 1")));
    } else {
      // Without room for the readers' shared index there is nothing to read from either.
      EXPECT_EQ(ErrorOf(ann, "AccountDetails"), R"({"server": "FAILED"})"_json);
    }
    EXPECT_EQ(Save(ann)["error"], R"({"server": "FAILED"})"_json);
    EXPECT_EQ(Save(ann)["error"], R"({"server": "FAILED"})"_json);

    MakeRoom();
    EXPECT_EQ(Save(ann)["error"], Json());
    EXPECT_EQ(Ask(ann, "AccountDetails")["scriptData"]["bag"].AsString().size(), 200'000u);
    EXPECT_EQ(Ask(NewPlayer("Bob"), "AccountDetails")["displayName"], Json("Bob"));
  }
}

// A new database that there is no room to set up holds nothing, and answers as an empty one does, until it can write.
TEST_F(FullDisk, AFreshDatabaseAnswersWhatNeedsNoWrite) {
  server.reset();
  for (const char* file : {"", "-wal", "-shm"}) std::filesystem::remove(options.databaseFile + file);
  Fill();
  int errors = 0;
  const Log::Hook hook([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
  ASSERT_NO_THROW(Restart());

  const Player stranger{.deviceId = "a device", .token = "a token", .deviceSecret = "too short"};
  EXPECT_EQ(ErrorOf(stranger, "GetServerTime"), R"({"authentication": "NOTAUTHORIZED"})"_json);
  EXPECT_EQ(ErrorOf(stranger, "AccountDetails"), R"({"authentication": "NOTAUTHORIZED"})"_json);
  EXPECT_EQ(Send(stranger, "Connect")["scriptData"]["stage"], Json("live"));
  EXPECT_EQ(ErrorOf(stranger, "DeviceAuthentication"), R"({"deviceSecret": "INVALID"})"_json);
  EXPECT_EQ(ErrorOf(stranger, "Authentication", R"({"userName": "ann", "password": "p", "providerToken": "t"})"_json),
            R"({"DETAILS": "NOTAUTHENTICATED"})"_json);
  EXPECT_TRUE(server->AccountOfToken("a token").empty());
  // Whatever must write waits for room.
  const Player newcomer{.deviceId = "a device", .deviceSecret = std::string(40, 's')};
  EXPECT_EQ(ErrorOf(newcomer, "DeviceAuthentication", R"({"displayName": "Ann"})"_json),
            R"({"server": "FAILED"})"_json);
  EXPECT_EQ(ErrorOf(newcomer, "ProviderLogin", R"({"provider": "google", "name": "Ann", "passphrase": "woof"})"_json),
            R"({"server": "FAILED"})"_json);
  EXPECT_EQ(errors, 0);

  MakeRoom();
  const Player ann = SignIn(newcomer, "DeviceAuthentication", R"({"displayName": "Ann"})"_json);
  EXPECT_EQ(Ask(ann, "GetServerTime")["time"], Json(now.ToUnixMilliseconds()));
  EXPECT_EQ(Save(ann)["error"], Json());
}

// A full disk puts off what a start writes, but not the check of what it opens.
TEST_F(FullDisk, ADamagedDatabaseIsStillRefused) {
  server.reset();
  for (const char* journal : {"", "-wal", "-shm"}) std::filesystem::remove(options.databaseFile + journal);
  std::ofstream(options.databaseFile) << std::string(8192, 'd');
  Fill();
  EXPECT_THROW(Restart(), DamagedDatabase);
}

}  // namespace
}  // namespace Quindle::Backend
