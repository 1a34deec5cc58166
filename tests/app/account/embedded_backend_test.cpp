// The backend inside the game, on its database in the data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "backend/storage/database.h"
#include "backend/storage/secrets.h"
#include "core/account/offline_gs_manager.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/transition/scene_names.h"
#include "driver/harness.h"
#include "driver/temporary_folder.h"
#include "platform/data/files.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "services/local_services.h"

namespace Quindle {
namespace {

UserData& Player() { return LocalDataManager::Instance().UserData(); }

class EmbeddedBackend : public testing::Test {
 protected:
  void Launch() {
    game.reset();
    game.emplace(HarnessOptions{.dataFolder = folder.Path(), .noTutorial = true});
  }

  void StepUntil(const std::function<bool()>& condition) {
    // Counts frames only, without the clock: the test gives up after 3600 steps.
    for (int frame = 0; !condition(); ++frame) {
      if (frame == 3600) throw Failure("gave up waiting, at:\n" + game->Tree());
      game->Step();
    }
  }

  // Can be called again at home, where the first waits hold at once and only the sync is left. The
  // tests use it that way to push their changes into the database.
  void ReachHomeSignedIn() {
    StepUntil([&] { return Scenes::Active() == SceneNames::META || game->CanTap("playBtn"); });
    if (Scenes::Active() != SceneNames::META) game->Tap("playBtn");
    StepUntil([] {
      return Scenes::Active() == SceneNames::META && OfflineGSManager::Instance()->IsProfileLoaded() &&
             !IsBackendBusy();
    });
    CustomDataManager::Instance()->SyncPendingData();
    StepUntil([] { return !IsBackendBusy(); });
  }

  Backend::Database Database() const { return {folder.Path() + "/backend/backend.db", false}; }

  std::string Cloud(const char* key) {
    const Json value = Database().Value("SELECT value FROM player_data WHERE key = ?", {key});
    return value.IsNull() ? "none" : value.AsString();
  }

  // Gives the nine permission bits, or 0 for a missing file, which then fails a comparison with
  // 0600, reading and writing for the owner alone.
  static unsigned Permissions(const std::string& file) {
    struct stat status{};
    return stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
  }

  // Declared before the game, so that the game has ended when the folder is removed.
  TemporaryFolder folder;
  std::optional<Harness> game;
};

TEST_F(EmbeddedBackend, KeepsItsDatabasePrivateAndADamagedOneAsideWhileTheProgressReachesAFreshOne) {
  Launch();
  ReachHomeSignedIn();
  Player().SetCurrentMatchThreeLevel(6);
  Player().AddCoins(40);
  ReachHomeSignedIn();
  EXPECT_EQ(Cloud("CurrentMatchThreeLevel"), "6");
  EXPECT_EQ(Permissions(folder.Path() + "/backend/backend.db"), 0600u);
  // The journal is checked while the game runs, as a clean close may take it away.
  EXPECT_EQ(Permissions(folder.Path() + "/backend/backend.db-wal"), 0600u);
  EXPECT_EQ(Permissions(folder.Path() + "/device_secret"), 0600u);
  game.reset();

  // Replaces the whole file by a text, so nothing of the old database is left to recover from.
  std::ofstream(folder.Path() + "/backend/backend.db", std::ios::trunc) << "a database no more";
  Launch();
  game->ExpectError("database is damaged");
  ReachHomeSignedIn();
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 6);
  // The 40 added coins on top of the 150 that a new player starts with. The fresh database can
  // have them only from the device's own save.
  EXPECT_EQ(Player().CoinsCount(), 190);
  EXPECT_EQ(Cloud("CurrentMatchThreeLevel"), "6");
  EXPECT_EQ(Cloud("CoinsCount"), "190");
  EXPECT_EQ(ReadWholeFile(folder.Path() + "/backend/backend.db.damaged-1"), "a database no more");
}

// The newest commits are still in the journal, as a sudden end leaves them, and a page of another table is torn. The
// backend writes nothing to what it finds damaged: the files kept aside are byte for byte those that it found.
TEST_F(EmbeddedBackend, ADamagedDatabaseIsKeptAsItWasFoundTogetherWithTheCommitsOfItsJournal) {
  Launch();
  ReachHomeSignedIn();
  Player().SetCurrentMatchThreeLevel(6);
  ReachHomeSignedIn();
  game.reset();

  const std::string file = folder.Path() + "/backend/backend.db";
  std::optional<Backend::Database> writer{std::in_place, file, false};
  // Keeps SQLite from moving commits out of the journal by itself, so that the update below stays
  // in the -wal file.
  writer->Value("PRAGMA wal_autocheckpoint = 0");
  // The saves' triggers recount clans by the campaign's bound, which a server defines on its connections.
  writer->Define("highest_level", [] { return 101; });
  // The device's save still says 6, so the two values tell later which source a database was
  // filled from.
  writer->Execute("UPDATE player_data SET value = '9' WHERE key = 'CurrentMatchThreeLevel'");
  const std::int64_t pageSize = writer->Value("PRAGMA page_size").AsInt64();
  const std::int64_t torn = writer->Value("SELECT rootpage FROM sqlite_master WHERE name = 'accounts'").AsInt64();
  // A sudden end leaves the files as they are now; a clean close would fold the journal in and empty it.
  for (const char* part : {"", "-wal"}) {
    std::filesystem::copy_file(file + part, file + part + ".left", std::filesystem::copy_options::overwrite_existing);
  }
  writer.reset();
  // Closing the writer has changed the originals; the copies from before the close take their
  // places.
  for (const char* part : {"", "-wal"}) std::filesystem::rename(file + part + ".left", file + part);
  // The shared memory file belongs to the closed connection. SQLite builds it anew from the
  // journal.
  std::filesystem::remove(file + "-shm");
  // Pages are numbered from 1, so page 5 of 4096 bytes begins at 4 * 4096 = 16384. Only the start
  // of the accounts table is overwritten, which leaves player_data readable for the last check.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp((torn - 1) * pageSize)
      << std::string(64, '\xff');
  const std::optional<std::string> found = ReadWholeFile(file);
  const std::optional<std::string> foundJournal = ReadWholeFile(file + "-wal");
  ASSERT_TRUE(found && foundJournal);
  ASSERT_FALSE(foundJournal->empty());

  Launch();
  game->ExpectError("database is damaged");
  ReachHomeSignedIn();
  // The fresh database is filled from the device, which never saw the 9.
  EXPECT_EQ(Cloud("CurrentMatchThreeLevel"), "6");
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both binary files on a failure.
  EXPECT_TRUE(ReadWholeFile(file + ".damaged-1") == found);
  EXPECT_TRUE(ReadWholeFile(file + ".damaged-1-wal") == foundJournal);
  const Json kept = Backend::Database::Reader(file + ".damaged-1")
                        .Value("SELECT value FROM player_data WHERE key = 'CurrentMatchThreeLevel'");
  // The 9 was only in the journal, so reading it here shows that the journal was kept under a name
  // that still fits its database.
  EXPECT_EQ(kept, "9");
  game.reset();
}

TEST_F(EmbeddedBackend, AFolderFromBeforeDevicesHadSecretsKeepsItsAccountWhichItsIdThenNoLongerOpens) {
  Launch();
  ReachHomeSignedIn();
  Player().SetCurrentMatchThreeLevel(3);
  ReachHomeSignedIn();
  const std::string userId = OfflineGSManager::Instance()->UserID();
  // Both ids are read while the game runs, since they are needed after it has ended.
  const std::string deviceId = Device::Instance().Id();
  game.reset();

  // As such a folder was: no secret, and an account that the device's id opened.
  std::filesystem::remove(folder.Path() + "/device_secret");
  // Puts the digest of the device's id where an account from that time had it; with no secret
  // left, that is the only way back to the account.
  Database().Execute("UPDATE accounts SET device_digest = ?", {Backend::Digest(deviceId)});
  Database().Execute("DELETE FROM device_secrets");
  Launch();
  ReachHomeSignedIn();
  EXPECT_EQ(OfflineGSManager::Instance()->UserID(), userId);
  EXPECT_EQ(Player().CurrentMatchThreeLevel(), 3);
  // The launch has made a new secret, and its digest must now lead to the same account.
  const Json taken = Database().Value("SELECT user_id FROM device_secrets WHERE secret_digest = ?",
                                      {Backend::Digest(Device::Instance().Secret())});
  EXPECT_EQ(taken, userId);
  // The old digest is cleared in the same move, so the device's id alone opens no account any
  // more.
  EXPECT_EQ(Database().Value("SELECT count(*) FROM accounts WHERE device_digest IS NOT NULL"), 0);
}

}  // namespace
}  // namespace Quindle
