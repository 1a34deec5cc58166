/*
 * Asks the backend for what it keeps beside the player's progress and stores in `Prefs` what later
 * launches need. The constructor restores the last stored app update, so that record can be read
 * before any request is answered. A full answer goes through `TakeAnswer`, which takes the app
 * update, the events, the version and the bundle in that order and stops at the first part it
 * cannot use. News and gifted lives come last, once the configuration has been initialised.
 */
#include "core/account/additional_data.h"

#include "core/account/account_events.h"
#include "core/account/answer_rows.h"
#include "core/account/app_update_data.h"
#include "core/player/local_data_manager.h"
#include "platform/data/build_settings.h"
#include "platform/data/format.h"
#include "platform/data/prefs.h"
#include "platform/data/strings.h"
#include "platform/outside/backend_client.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle {
namespace {

// One name serves as the property asked for, the field in the answer and the `Prefs` key.
constexpr const char* APP_UPDATE_DATA = "APP_UPDATE_DATA";
// `EventsConfigManager` reads the same `Prefs` key through a literal of its own, so the two
// spellings must agree.
constexpr const char* GAME_EVENTS_CONFIG = "GAME_EVENTS_CONFIG";

IBackendClient& Client() { return Service<IBackendClient>(); }
std::string VersionInKeys() { return ReplaceAll(BuildSettings::Instance().version, ".", "_"); }
eUserSegment Segment() { return LocalDataManager::Instance().UserData().UserSegment(); }

}  // namespace

AdditionalData::AdditionalData() { ParseAppUpdate(); }

void AdditionalData::GetAdditionalData() {
  // Version 1.2.3 gives a code that starts with android_v1_2_3_config_ and ends with the segment's
  // name in lower case.
  const std::string configCode = Format("android_v{0}_config_{1}", VersionInKeys(), ToLower(EnumName(Segment())));
  Client().SendEvent("GetAdditionalDataOnConnect", Json::Object({{"platform", "android"}, {"configCode", configCode}}),
                     BoundTo(*this, [this](const BackendResponse& response) {
                       if (response.HasErrors()) {
                         Log::Warning("No additional data: {}", response.JsonText());
                       } else if (!TakeAnswer(response.scriptData)) {
                         Log::Warning("The backend's additional data is incomplete");
                       }
                     }));
}

void AdditionalData::GetLatestAppVersion() {
  Client().SendEvent(
      BackendRequests::GET_PROPERTY, Json::Object({{"propertyShortCode", APP_UPDATE_DATA}}),
      BoundTo(*this, [this](const BackendResponse& response) { TakeAppUpdate(response.scriptData["property"]); }));
}

bool AdditionalData::TakeAnswer(const Json& answer) {
  const Json& events = answer[GAME_EVENTS_CONFIG];
  if (!TakeAppUpdate(answer[APP_UPDATE_DATA]) || !events.IsObject()) return false;
  // An empty object passes the check above but is not stored, so the events sent earlier stay in
  // use.
  if (events.Size() > 0) Prefs::SetString(GAME_EVENTS_CONFIG, events.Dump());
  // This has to precede the bundle load, which passes on whatever checksum `TakeVersion` has set.
  if (!TakeVersion(answer["Version"])) return false;

  const Json* downloadable = answer.Find("Downloadable");
  if (!downloadable) {
    m_bundle.InitConfiguration();
    TakeNewsAndLives(answer);
    return true;
  }
  const std::optional<std::uint32_t> version = BundleVersionOf((*downloadable)["lastModified"].AsInt64());
  if (!version) return false;
  // The load may end long after the response has gone, so the callback holds its own copy of the
  // answer. It also holds the user's id: if another account has come meanwhile, the news and lives
  // of the former one are dropped.
  m_bundle.LoadConfigBundleData((*downloadable)["url"].AsString(), *version,
                                [this, answer, userId = Client().UserId()] {
                                  if (userId == Client().UserId()) TakeNewsAndLives(answer);
                                });
  // True means here that the load was started, not that it has ended.
  return true;
}

bool AdditionalData::TakeAppUpdate(const Json& record) {
  const Json& android = record["AndroidConfig"];
  if (!android.IsObject()) return false;
  Prefs::SetString(APP_UPDATE_DATA, android.Dump());
  ParseAppUpdate();
  return true;
}

// Text that does not parse leaves the former record in place. A new record replaces the pointer
// and not the object, so whoever holds the old one can go on reading it.
void AdditionalData::ParseAppUpdate() {
  if (auto record = FromJsonText<AppUpdateData>(Prefs::GetString(APP_UPDATE_DATA))) {
    m_latestAppUpdateData = std::make_shared<const AppUpdateData>(std::move(*record));
  }
}

bool AdditionalData::TakeVersion(const Json& version) {
  if (!version.IsObject()) return false;
  // Without a segment the checksum stays as it was. Segment A has a key of its own, and any other
  // segment takes the B key.
  if (Segment() != eUserSegment::NONE) {
    const char* key = Segment() == eUserSegment::SEGMENT_A ? "androidAssetBundleSegmentAChecksum_{0}"
                                                           : "androidAssetBundleSegmentBChecksum_{0}";
    const std::int64_t checksum = version[Format(key, VersionInKeys())].AsInt64();
    // A negative number or one from 4294967296 up is refused, as the cast below would turn it into
    // a different checksum.
    if (!std::in_range<std::uint32_t>(checksum)) return false;
    m_bundle.SetChecksum(static_cast<std::uint32_t>(checksum));
  }
  Prefs::SetString("AssetBundleVersion", version[Format("androidAssetBundleVersion_{0}", VersionInKeys())].AsString());
  return true;
}

void AdditionalData::TakeNewsAndLives(const Json& answer) {
  const AccountEvents& events = AccountEvents::Instance();
  if (answer.Has("News")) events.NewsReceived.Raise(answer["News"]);
  // An answer without lives leaves the inventory alone, while one with lives replaces it rather
  // than adding to it. The event below comes after that, so its listeners find the new list.
  if (answer.Has("Lives")) {
    const std::span<const Json> lives = FirstRows(answer["Lives"], MOST_GIFTED_LIVES, "gifted lives");
    m_livesInventory.assign(lives.begin(), lives.end());
  }
  events.InboxChanged.Raise();
}

}  // namespace Quindle
