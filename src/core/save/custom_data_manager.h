// The save store: everything the player owns and has reached, as texts by key. It reads its file when it is created,
// writes it at every pause, quit and sync, and mirrors changed entries to the backend in batches. One lives, kept alive
// from the first scene on. Game code reads and writes most keys through UserData.
//
// While the file cannot be written, the entries stay in memory and the write is tried again every few seconds. The
// player is told once, by a toast in the first scene that can show one (and in the next, should that one come before
// the toast could be read), and again only after a write has succeeded. Quitting makes one last attempt.
//
// The identity keys (user id, country, the providers' flags and ids) say whose store it is. They are all that is
// uploaded until the account is reconciled, and the backend's copy does not replace them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/data_item.h"
#include "core/save/save_file.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Json;

class CustomDataManager : public Singleton<CustomDataManager> {
 public:
  // So many changes make a batch.
  static constexpr int MAX_UPDATE_REQUEST = 8;
  static constexpr float WRITE_RETRY_SECONDS = 5;
  // As long as a toast shows.
  static constexpr float NOTICE_SECONDS = 2.5f;
  // Sent with every upload, so that a sign-in can tell whose copy the backend holds.
  static constexpr std::string_view LAST_SYNC_DEVICE_KEY = "LastDataSyncDeviceId";

  bool HasKey(std::string_view key) const;
  // The default is for an absent key. A text that is not such a number throws std::invalid_argument.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  const std::vector<DataItem>& Entries() const { return m_dataContainer.DataItemList; }

  void SetInt(std::string_view key, int value);
  void SetLong(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Writes the file, then uploads the unsynced entries if the backend is ready.
  void SyncPendingData();
  // Whatever `changes` stores reaches the file together or not at all. False when the file could not be written.
  bool InOneWrite(const std::function<void()>& changes);
  // Counts what `changes` stores as usual, but writes and uploads only once all of it is stored, if the count is full
  // then: for changes that must never reach the file halfway.
  void WithoutHalfwaySync(const std::function<void()>& changes);
  // Uploads every entry if the backend is ready, and writes no file.
  void SyncAllData();
  // Replaces the entries with the members of the backend's copy, all synced, and writes no file.
  void LoadData(const Json& data);

  // The callbacks run only on success. After a failed upload its entries count as unsynced again, but for the values
  // that the backend names as refused: those stay on the device alone until they change.
  void ServerUpdate(const Json& data, std::function<void()> callback = {});
  void ServerUpdate(const std::string& dataKey, const std::string& dataValue, std::function<void()> callback);
  // For an upload that did not happen after all.
  void MarkUnsynced(const Json& data);
  // Asks the backend to forget its copy.
  void ServerReset();

  // Forgets the entries and the file; nothing is sent.
  void Delete();
  void DeleteLocalData() { Delete(); }
  // The same, but the identity keys stay; and those alone, leaving the file.
  void DeleteProgress();
  void DeleteIdentity();
  // Also forgets the backend's copy and the device preferences.
  void DeleteData();

  void OnCreate() override;
  void OnUpdate() override;

  // Since the last write failed, until one succeeds.
  bool IsWriteFailing() const { return m_writeFailing; }

 private:
  // Runs `changes` with the file's writes held back.
  void StoreHeld(const std::function<void()>& changes);
  bool Save();
  void OnWritten(bool written);
  void Load();
  void Upload(bool everything);
  void OnUploadRefused(const Json& data, const Json& errors);

  DataContainer m_dataContainer;
  // Changes since the last upload was sent. Offline it stays at a full batch, so every setter then writes the file.
  int m_updateRequestCount = 0;
  bool m_holdingWrites = false;
  bool m_writeFailing = false;
  // Where the notice of the present failure was shown, and when; empty before it is.
  std::string m_noticeScene;
  double m_noticeShownAt = 0;
  double m_nextWriteAttempt = 0;
  SaveFile m_file;
};

}  // namespace Quindle
