/*
 * Holds the player's saved values as text entries in memory, and carries them to the save file and
 * the backend. The setters change an entry, mark it unsynced and count the change; at
 * MAX_UPDATE_REQUEST changes the file is written and the unsynced entries are uploaded. Holds put
 * that off while several values change together. A refused upload marks its entries unsynced
 * again, and a failed file write is retried from OnUpdate until it succeeds.
 */
#include "core/save/custom_data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/save/account_link.h"
#include "core/widgets/text_feedback_manager.h"
#include "platform/base/frame_time.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/data/numbers.h"
#include "platform/data/prefs.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

bool IsBackendReady() {
  const auto account = Role<IAccountLink>::Get();
  return account && account->IsBackendReady();
}

// An identity key with an empty value does not count as identity, so it is dropped with the
// progress and can be filled from the cloud.
bool IsIdentity(const DataItem& entry) {
  constexpr std::string_view KEYS[] = {"UserID", "PlayerCountry", "FB",         "Google",
                                       "Apple",  "GoogleUserId",  "AppleUserId"};
  return std::ranges::count(KEYS, entry.DataKey) > 0 && entry.DataValue.value_or("") != "";
}

auto* FindEntry(auto& entries, std::string_view key) {
  const auto found = std::ranges::find(entries, key, &DataItem::DataKey);
  return found == entries.end() ? nullptr : &*found;
}

// The default stands only for a missing entry. An entry without a value reads as 0, and text that
// is no number throws instead of passing for a default, which the next save would make permanent.
template <class Number>
Number ReadNumber(const DataItem* entry, Number defaultValue, std::optional<Number> (*parse)(std::string_view)) {
  if (!entry) return defaultValue;
  if (!entry->DataValue) return 0;
  if (const std::optional<Number> number = parse(*entry->DataValue)) return *number;
  throw std::invalid_argument(fmt::format("The saved \"{}\" is not a number", entry->DataKey));
}

// A save may come from a device that wrote a decimal comma.
std::optional<float> ParseSavedFloat(std::string_view text) { return ParseFloat(ReplaceAll(text, ",", ".")); }

// Gives backend values the form that entries have: true becomes "True", the number 12 becomes
// "12", and objects and arrays become their JSON text.
std::string TextForm(const Json& value) {
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
}

// The callback keeps only a view of eventKey, so the text must outlive the response; the callers
// pass string literals.
BackendCallback OnSuccess(std::string_view eventKey, std::function<void()> callback) {
  return [eventKey, callback = std::move(callback)](const BackendResponse& response) {
    if (response.HasErrors()) {
      Log::Warning("{} failed", eventKey);
    } else if (callback) {
      callback();
    }
  };
}

}  // namespace

void CustomDataManager::OnCreate() {
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  Load();
  // Last of all, so that what the others store as they pause is in the file.
  Engine::AfterPause().Add(*this, [this](bool paused) {
    if (paused) Save();
  });
  // A last attempt, also when writes have been failing.
  Engine::AfterQuit().Add(*this, [this] { Save(); });
}

bool CustomDataManager::HasKey(std::string_view key) const { return FindEntry(Entries(), key) != nullptr; }

int CustomDataManager::GetInt(std::string_view key, int defaultValue) const {
  return ReadNumber(FindEntry(Entries(), key), defaultValue, ParseInt);
}

std::int64_t CustomDataManager::GetLong(std::string_view key, std::int64_t defaultValue) const {
  return ReadNumber(FindEntry(Entries(), key), defaultValue, ParseInt64);
}

float CustomDataManager::GetFloat(std::string_view key, float defaultValue) const {
  return ReadNumber(FindEntry(Entries(), key), defaultValue, ParseSavedFloat);
}

std::string CustomDataManager::GetString(std::string_view key, std::string_view defaultValue) const {
  const DataItem* entry = FindEntry(Entries(), key);
  return entry ? entry->DataValue.value_or("") : std::string(defaultValue);
}

void CustomDataManager::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void CustomDataManager::SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }

// Seven significant digits, with a decimal point: 0.1f is stored as "0.1".
void CustomDataManager::SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{:.7G}", value)); }

// Storing an equal value leaves the entry synced and uncounted. The count is of changes, not of
// keys: one key changed three times adds 3.
void CustomDataManager::SetString(std::string_view key, std::string_view value) {
  auto& entries = m_dataContainer.DataItemList;
  DataItem changed{std::string(key), std::string(value), false};
  if (DataItem* entry = FindEntry(entries, key); !entry) {
    entries.push_back(std::move(changed));
    ++m_updateRequestCount;
  } else if (entry->DataValue != value) {
    *entry = std::move(changed);
    ++m_updateRequestCount;
  }
  // Not an equality, since a hold can carry the count past the limit. Only an upload or a deletion
  // resets it, so while the backend is not ready, calls beyond the limit each write the file.
  if (m_updateRequestCount >= MAX_UPDATE_REQUEST) SyncPendingData();
}

void CustomDataManager::SyncPendingData() {
  if (m_holdingWrites) return;
  Save();
  Upload(false);
}

// The destructor restores the earlier state even when changes throws, and an inner hold does not
// end the outer one.
void CustomDataManager::StoreHeld(const std::function<void()>& changes) {
  struct Hold {
    bool& holding;
    bool before = std::exchange(holding, true);
    ~Hold() { holding = before; }
  } hold{m_holdingWrites};
  changes();
}

// Writes whatever the count is, and also inside an outer hold, because it does not go through
// SyncPendingData. The result tells of the file alone, not of the upload.
bool CustomDataManager::InOneWrite(const std::function<void()>& changes) {
  StoreHeld(changes);
  const bool written = Save();
  Upload(false);
  return written;
}

void CustomDataManager::WithoutHalfwaySync(const std::function<void()>& changes) {
  StoreHeld(changes);
  if (m_updateRequestCount >= MAX_UPDATE_REQUEST) SyncPendingData();
}

void CustomDataManager::SyncAllData() { Upload(true); }

void CustomDataManager::Upload(bool everything) {
  if (!IsBackendReady()) return;
  const bool reconciled = Role<IAccountLink>::Get()->IsReconciled();
  Json data = Json::Object();
  for (DataItem& entry : m_dataContainer.DataItemList) {
    // Until it is settled whose progress holds, local progress must not overwrite the cloud's. The
    // skipped entries keep their flag and go out in a later upload.
    if (!reconciled && !IsIdentity(entry)) continue;
    if (everything || !entry.IsSync) data.Set(entry.DataKey, entry.DataValue.value_or(""));
    // Marked before the answer comes, so that a change made meanwhile clears the mark again and is
    // not lost.
    entry.IsSync = true;
  }
  // Comes before the device key is added, or the data would never be empty.
  if (!everything && data.Size() == 0) return;
  if (reconciled) data.Set(LAST_SYNC_DEVICE_KEY, Device::Instance().Id());
  ServerUpdate(data);
}

// Replaces the progress with the cloud's but keeps the local identity. With "A" stored under
// GoogleUserId and "B" in the cloud, "A" stays and is marked unsynced, so the next upload sends
// it. Nothing is written to the file here.
void CustomDataManager::LoadData(const Json& data) {
  auto& entries = m_dataContainer.DataItemList;
  std::erase_if(entries, std::not_fn(IsIdentity));
  for (DataItem& identity : entries) identity.IsSync = identity.DataValue == TextForm(data[identity.DataKey]);
  for (const auto& [key, value] : data.Members()) {
    if (!HasKey(key)) entries.push_back({key, TextForm(value), true});
  }
}

void CustomDataManager::ServerUpdate(const Json& data, std::function<void()> callback) {
  constexpr const char* EVENT = "UpdatePlayerJSONData";
  m_updateRequestCount = 0;
  Service<IBackendClient>().SendDurableEvent(
      EVENT, Json::Object({{"jsonData", data}}),
      [self = Ref(this), data, report = OnSuccess(EVENT, std::move(callback))](const BackendResponse& response) {
        if (response.HasErrors() && self) self->OnUploadRefused(data, response.errors);
        report(response);
      });
}

// A refusal may name the values that the backend cannot take, as "jsonData.KEY". Those stay on the device and count as
// synced, so that they are not sent again until they change; the rest of the upload is sent again at once. Any other
// refusal puts the whole upload back in the queue.
void CustomDataManager::OnUploadRefused(const Json& data, const Json& errors) {
  constexpr std::string_view PREFIX = "jsonData.";
  std::vector<std::string> refused;
  for (const auto& [field, code] : errors.Members()) {
    // An error under "jsonData.CoinsCount" singles out CoinsCount, provided that this upload
    // contained it.
    if (field.starts_with(PREFIX) && data.Has(std::string_view(field).substr(PREFIX.size()))) {
      refused.push_back(field.substr(PREFIX.size()));
    }
  }
  Json rest = data;
  for (const std::string& key : refused) {
    Log::Warning("The backend refuses the saved \"{}\"; it stays on this device", key);
    rest.Erase(key);
  }
  MarkUnsynced(rest);
  if (!refused.empty()) SyncPendingData();
}

// An entry that has changed since is unsynced already, or on its way in a later upload.
void CustomDataManager::MarkUnsynced(const Json& data) {
  for (DataItem& entry : m_dataContainer.DataItemList) {
    const Json* sent = data.Find(entry.DataKey);
    if (sent && TextForm(*sent) == entry.DataValue.value_or("")) entry.IsSync = false;
  }
}

// Sends one value past the store: no entry, sync mark or count changes. While the backend is not
// ready the value is dropped and the callback does not run.
void CustomDataManager::ServerUpdate(const std::string& dataKey, const std::string& dataValue,
                                     std::function<void()> callback) {
  constexpr const char* EVENT = "UpdatePlayerStringData";
  if (!IsBackendReady()) return;
  Service<IBackendClient>().SendWrite(EVENT, Json::Object({{"dataKey", dataKey}, {"dataVal", dataValue}}),
                                      OnSuccess(EVENT, std::move(callback)));
}

void CustomDataManager::ServerReset() {
  constexpr const char* EVENT = "ResetPlayerData";
  if (IsBackendReady()) Service<IBackendClient>().SendWrite(EVENT, Json::Object(), OnSuccess(EVENT, {}));
}

void CustomDataManager::Delete() {
  m_file.Remove();
  m_dataContainer = {};
  m_updateRequestCount = 0;
}

// The identity is copied first, since Delete empties the entries. It is back in memory only, and
// the file stays removed until the next Save.
void CustomDataManager::DeleteProgress() {
  std::vector<DataItem> identity = Entries();
  std::erase_if(identity, std::not_fn(IsIdentity));
  Delete();
  m_dataContainer.DataItemList = std::move(identity);
}

void CustomDataManager::DeleteIdentity() { std::erase_if(m_dataContainer.DataItemList, IsIdentity); }

void CustomDataManager::DeleteData() {
  ServerReset();
  Delete();
  Prefs::DeleteAll();
}

bool CustomDataManager::Save() {
  const bool written = m_file.Write(Entries());
  OnWritten(written);
  return written;
}

// The warning and the notice come once for a run of failures, while each failure moves the next
// attempt on. Clearing the scene name is what asks OnUpdate for a notice.
void CustomDataManager::OnWritten(bool written) {
  if (written) {
    if (std::exchange(m_writeFailing, false)) Log::Info("{} is written again", SaveFile::NAME);
    return;
  }
  m_nextWriteAttempt = Time::RealNow() + WRITE_RETRY_SECONDS;
  if (std::exchange(m_writeFailing, true)) return;
  Log::Warning("{} cannot be written; the progress is kept until it can", SaveFile::NAME);
  m_noticeScene.clear();
}

// The notice waits for a scene that can show it, and follows the player into the next scene if that one comes before
// the player could read it.
void CustomDataManager::OnUpdate() {
  if (!m_writeFailing) return;
  const bool cutShort =
      !m_noticeScene.empty() && m_noticeScene != Scenes::Active() && Time::RealNow() < m_noticeShownAt + NOTICE_SECONDS;
  if ((m_noticeScene.empty() || cutShort) && TextFeedbackManager::Instance()) {
    ShowToast("strSaveFailed");
    m_noticeScene = Scenes::Active();
    m_noticeShownAt = Time::RealNow();
  }
  // Real time, so that the retries go on while the game is paused.
  if (Time::RealNow() >= m_nextWriteAttempt) Save();
}

void CustomDataManager::Load() { m_dataContainer.DataItemList = m_file.Read(); }

}  // namespace Quindle
