/*
 * Checks when the store writes its file, when it uploads and what it keeps when either fails.
 * Setters collect changes until a batch of eight or an explicit sync sends them, and each entry
 * carries a flag telling whether the backend has it. ReopenStore stands for the next start of the
 * game, so what it finds must have come from the file.
 */
#include "core/save/save_file_codec.h"
#include "platform/data/files.h"
#include "platform/device/device.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

struct SaveStore : PlayerFixture {
  // At least one call must have been made, as the last one is read unchecked.
  const Json& LastUpload() const { return backend.calls.back().request.attributes["jsonData"]; }
};

TEST_F(SaveStore, TheEighthChangeUploadsOneBatch) {
  backend.online = true;
  for (int value = 1; value <= 7; ++value) {
    Store().SetInt("A", value);
    // Setting an equal value is no change: 14 calls make 7 changes, and "B" is the eighth.
    Store().SetInt("A", value);
  }
  EXPECT_TRUE(backend.calls.empty());
  Store().SetString("B", "b");
  ASSERT_EQ(backend.calls.size(), 1u);
  EXPECT_EQ(backend.calls[0].request.name, "UpdatePlayerJSONData");
  EXPECT_TRUE(backend.calls[0].request.durable);
  // A batch holds the latest value of each key, not the seven steps to it.
  EXPECT_EQ(LastUpload(), Json::Object({{"A", "7"}, {"B", "b"}, {"LastDataSyncDeviceId", Device::Instance().Id()}}));

  // The batch took everything, so this sync makes no call of its own.
  Store().SyncPendingData();
  Store().SetInt("A", 8);
  EXPECT_EQ(backend.calls.size(), 1u);
  Store().SyncPendingData();
  EXPECT_FALSE(LastUpload().Has("B"));
  Store().SyncAllData();
  EXPECT_TRUE(LastUpload().Has("B"));
}

TEST_F(SaveStore, OfflineChangesReachTheFileAndUploadLater) {
  for (int value = 1; value <= 9; ++value) Store().SetInt("A", value);
  EXPECT_EQ(DecodeSaveFile(Files::Read("data.bin").value()), (std::vector<DataItem>{{"A", "9", false}}));
  backend.online = true;
  // The equal value adds no change, but the setter finds the offline ones still waiting and sends
  // them.
  Store().SetInt("A", 9);
  ASSERT_EQ(backend.calls.size(), 1u);
  EXPECT_EQ(LastUpload()["A"], "9");
}

TEST_F(SaveStore, ARefusedUploadIsSentAgain) {
  backend.online = true;
  Store().SetInt("A", 1);
  Store().SyncPendingData();
  // A refusal leaves the change pending, so the next sync carries it again.
  backend.calls.back().answer({.errors = Json::Object({{"DETAILS", "BUSY"}})});
  Store().SyncPendingData();
  ASSERT_EQ(backend.calls.size(), 2u);
  EXPECT_EQ(LastUpload()["A"], "1");
}

TEST_F(SaveStore, NumbersTravelBetweenDevices) {
  Store().LoadData(Json::Object({{"Comma", "4,99"}, {"Number", 12}, {"Missing", Json()}, {"Word", "many"}}));
  EXPECT_FLOAT_EQ(Store().GetFloat("Comma"), 4.99f);
  EXPECT_EQ(Store().GetInt("Number"), 12);
  // A null from the backend is a present, empty value, so the default is not used; only an absent
  // key gets it. Text that is no number throws instead.
  EXPECT_EQ(Store().GetString("Missing", "default"), "");
  EXPECT_EQ(Store().GetInt("Absent", 7), 7);
  EXPECT_THROW(Store().GetInt("Word", 7), std::invalid_argument);
  EXPECT_TRUE(std::ranges::all_of(Store().Entries(), &DataItem::IsSync));
  Store().SetFloat("Third", 1000.f / 3);
  EXPECT_EQ(Store().GetString("Third"), "333.3333");
}

TEST_F(SaveStore, WhatOthersStoreAsTheGameClosesIsSaved) {
  struct LateWriter : Component {
    void OnQuit() override { CustomDataManager::Instance()->SetInt("Late", 1); }
  };
  Node::Create("Writer").Add<LateWriter>();
  // The store must save after the other components have had their quit call.
  engine.SendQuit();
  ReopenStore();
  EXPECT_EQ(Store().GetInt("Late"), 1);
  Store().Delete();
  ReopenStore();
  EXPECT_TRUE(Store().Entries().empty());
}

TEST_F(SaveStore, ASaveThatFailsOrIsKilledLeavesTheOldFileWhole) {
  struct Killed {};
  Store().SetInt("Coins", 1);
  Store().SyncPendingData();
  for (const bool kill : {false, true}) {
    for (const FileStep broken : {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
      // Returning true makes the step fail; throwing imitates a process that dies in the middle of
      // it.
      Files::SetFaultHook(
          [=](FileStep step, std::string_view) { return step == broken && (kill ? throw Killed() : true); });
      Store().SetInt("Coins", 2);
      try {
        Store().SyncPendingData();
      } catch (const Killed&) {
      }
      Files::SetFaultHook({});
      // Only a reported failure sets the flag; the throw leaves before it can be set.
      EXPECT_EQ(Store().IsWriteFailing(), !kill);
      ReopenStore();
      EXPECT_EQ(Store().GetInt("Coins"), 1);
    }
  }
}

TEST_F(SaveStore, AnUnreadableFileIsKeptAsideAndNeverOverwritten) {
  Files::Write("data.bin", "first");
  ReopenStore();
  EXPECT_EQ(TakeErrors(), 1u);

  Files::Write("data.bin", "second");
  // With renaming blocked, the second file cannot be moved at opening. The later sync has to move
  // it first, or writing would destroy it.
  Files::SetFaultHook([](FileStep step, std::string_view) { return step == FileStep::Rename; });
  ReopenStore();
  EXPECT_EQ(TakeErrors(), 1u);
  Files::SetFaultHook({});
  Store().SyncPendingData();
  EXPECT_EQ(Files::Read("data.bin.damaged-1"), "first");
  EXPECT_EQ(Files::Read("data.bin.damaged-2"), "second");

  // An empty file holds nothing to keep, so no third copy is made.
  Files::Write("data.bin", "");
  ReopenStore();
  EXPECT_FALSE(Files::Exists("data.bin.damaged-3"));
}

}  // namespace
}  // namespace Quindle
