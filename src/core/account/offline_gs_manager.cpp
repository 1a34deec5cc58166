/*
 * Drives the account from authentication to a loaded profile and passes sign-in requests on to
 * `AccountSignIn`. `OnAuthenticated` prepares the store for the user and asks for the account
 * details, whose answer goes to `CheckServerData` to be weighed against the local progress.
 * `OnReconciled` then loads the outcome and asks for the additional data. The flags for backend,
 * reconciliation and profile record how far this has come, and `Logout` lowers them all.
 */
#include "core/account/offline_gs_manager.h"

#include "core/account/account_events.h"
#include "core/account/account_sign_in.h"
#include "core/account/additional_data.h"
#include "core/account/choose_player_progression_popup.h"
#include "core/account/device_reports.h"
#include "core/account/progress_reconciliation.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/config_manager.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/transition/scene_names.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "platform/outside/backend_client.h"
#include "platform/outside/backend_protocol.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

IBackendClient& Client() { return Service<IBackendClient>(); }
CustomDataManager& Store() { return *CustomDataManager::Instance(); }

// Uploads that waited while the device was away must not reach a cloud save that another device has moved on. They
// become pending changes again, for the reconciliation to decide on.
void TakeBackWaitingUploads() {
  for (const Json& attributes : Client().WithdrawDurable("UpdatePlayerJSONData")) {
    Store().MarkUnsynced(attributes["jsonData"]);
  }
}

}  // namespace

OfflineGSManager::OfflineGSManager()
    : liveBuild(BuildSettings::Instance().liveBuild),
      m_signIn(std::make_unique<AccountSignIn>()),
      m_additionalData(std::make_unique<AdditionalData>()) {}

// Defined here, where `AccountSignIn` and `AdditionalData` are complete types, as their owning
// pointers need in order to delete them.
OfflineGSManager::~OfflineGSManager() = default;

void OfflineGSManager::OnCreate() {
  TakeOverInstance();
  Role<IAccountLink>::Take(*this);
  m_reports = GetNode().Add<DeviceReports>();
  m_signIn->SignedIn.Add(*this, &OfflineGSManager::OnSignedIn);
  m_signIn->ProviderConnected.Add(*this, [this] { OnUserConnectedToGS.Raise(); });
}

void OfflineGSManager::OnStart() {
  // The wipe comes before the handlers are added and before the signed-in check below, so nothing
  // of the former session is taken up.
  if (forceRelogin) {
    Client().Reset();
    Store().Delete();
    Prefs::DeleteAll();
  }
  Client().AvailabilityChanged.Add(*this, [this](bool available) {
    Log::Info("The backend is {}", available ? "available" : "unavailable");
    // Progress made while the backend is away has not been compared with the cloud, so the next
    // authentication must reconcile anew.
    if (!available) m_isReconciled = false;
  });
  Client().Authenticated.Add(*this, &OfflineGSManager::OnAuthenticated);
  Client().ScriptMessage.Add(*this, [](const Json& message) { Log::Info("Script message: {}", message.Dump()); });
  // If the client signed in before the handler was added, the event has already passed, so the
  // handler is called by hand.
  if (Client().IsSignedIn()) OnAuthenticated(Client().UserId());
  StartRoutine(CountActiveTime());
}

bool OfflineGSManager::IsInternetReachable() { return Device::Instance().IsReachable(); }

void OfflineGSManager::OnAuthenticated(const std::string& userId) {
  // The same user coming back after a lost connection keeps the gifted lives; another user must
  // not inherit them.
  if (userId != m_userID) LivesInventory().clear();
  m_userID = userId;
  // `OnSignedIn` needs to know how things stood before this authentication, so the flag is saved
  // as it is lowered.
  m_wasReconciled = std::exchange(m_isReconciled, false);
  // The new id is also the fallback, so a store without an id counts as a match and keeps its
  // progress. With A stored and B signing in, the old identity goes and the version stays empty
  // until `OnReconciled` writes it.
  if (Store().GetString("UserID", userId) != userId) {
    Store().DeleteIdentity();
    Store().SetString(APP_VERSION_KEY, "");
  }
  // This must come before the details are asked for, so that the withdrawn changes are pending
  // again when the two copies are compared.
  TakeBackWaitingUploads();
  UserDetails();
  m_isBackendReady = true;
  Store().SetString("UserID", userId);
  CustomAnalyticsEvent::SetUserId(userId);
}

void OfflineGSManager::OnSignedIn() {
  // The serial grows by one with each sign-in, which tells two sign-ins apart even when the rest
  // is equal.
  m_lastSignIn = {m_lastSignIn.serial + 1, m_wasReconciled};
  m_isProfileLoaded = false;
  ConfigManager::Instance().SetConfigLoaded(false);
}

void OfflineGSManager::UserDetails() {
  Client().SendEvent(BackendRequests::ACCOUNT_DETAILS, Json::Object(),
                     BoundTo(*this, [this](const BackendResponse& response) {
                       // After an error `CheckServerData` is not reached, so neither the
                       // reconciled flag nor the profile flag is raised.
                       if (response.HasErrors()) return Log::Warning("No account details: {}", response.JsonText());
                       UserDetailsCallback(response.scriptData);
                     }));
}

void OfflineGSManager::UserDetailsCallback(const Json& details) {
  Json serverCopy = details["scriptData"];
  // Without a server copy the stored name and country stay, and the value is passed on as it is
  // for `CheckServerData` to judge.
  if (serverCopy.IsObject()) {
    const std::string displayName = details["displayName"].AsString();
    serverCopy.Set("PlayerName", displayName);
    Store().SetString("PlayerName", displayName);
    if (details.Has("location")) Store().SetString("PlayerCountry", details["location"]["country"].AsString());
  }
  // The popup is dereferenced here, so it must be assigned before the first account details
  // arrive. The first callback only raises the flag; the second carries the choice on to
  // `OnReconciled`.
  CheckServerData(std::move(serverCopy), *choosePlayerProgression, BoundTo(*this, [this] { m_isReconciled = true; }),
                  BoundTo(*this, [this](bool serverCopyChosen) { OnReconciled(serverCopyChosen); }));
}

void OfflineGSManager::OnReconciled(bool serverCopyChosen) {
  // The player's data is initialised again before the profile counts as loaded and before the
  // scene is reloaded, so both rest on the outcome.
  LocalDataManager::Instance().Init();
  m_isProfileLoaded = true;
  // A kept local copy leaves the scene as it is. Scenes other than META are not reloaded either
  // way.
  if (serverCopyChosen && Scenes::Active() == SceneNames::META) Scenes::Load(SceneNames::META);
  GetAdditionalData();
  Store().SetString(APP_VERSION_KEY, BuildSettings::Instance().version);
}

void OfflineGSManager::DeviceAuthetication(SignInCallback callback) {
  // The exchange lets only the first request made while the backend is away start a waiting
  // routine; later ones find the flag raised. The request itself still goes to `AccountSignIn` at
  // once, with its own callback.
  if (!Client().IsAvailable() && !std::exchange(m_deviceSignInWanted, true)) StartRoutine(SignInOnceAvailable());
  m_signIn->DeviceAuthetication(std::move(callback));
}

// A device sign-in asked for before the backend answered happens once it does, unless an account came meanwhile. It
// waits while a popup is open, where the player may be signing in some other way, and for the player's own sign-in,
// which must be the last.
Routine OfflineGSManager::SignInOnceAvailable() {
  co_await Until{[this] {
    const PopupManager* popups = PopupManager::Instance();
    // A lowered flag, as after `Logout`, ends the wait at once. Without a popup manager no popup
    // counts as open.
    return !m_deviceSignInWanted ||
           (Client().IsAvailable() && !m_signIn->IsUnderWay() && (!popups || popups->OpenPopups().empty()));
  }};
  // Lowering the flag here lets a later request start a new wait.
  if (!std::exchange(m_deviceSignInWanted, false) || Client().HasAccount()) co_return;
  m_signIn->DeviceAuthetication([](const std::string& error) {
    if (!error.empty()) Log::Warning("The device sign-in failed: {}", error);
  });
}

void OfflineGSManager::FBLogin(const std::string& accessToken, SignInCallback callback) {
  m_signIn->FBLogin(accessToken, std::move(callback));
}

void OfflineGSManager::AuthenticatePlayer(ProviderAccount account, SignInCallback callback) {
  m_signIn->AuthenticatePlayer({std::move(account), std::move(callback)});
}

void OfflineGSManager::UpdateUserDetails(ProviderAccount account, SignInCallback callback) {
  m_signIn->UpdateUserDetails({std::move(account), std::move(callback)});
}

void OfflineGSManager::UpdatePlayerName(const std::string& name) {
  if (!Client().HasAccount()) return;
  Client().SendDurableEvent(BackendRequests::CHANGE_USER_DETAILS, Json::Object({{"displayName", name}}),
                            [](const BackendResponse& response) {
                              if (response.HasErrors()) Log::Warning("The rename failed: {}", response.JsonText());
                            });
}

void OfflineGSManager::Logout() {
  // Lowering `m_deviceSignInWanted` also makes a waiting `SignInOnceAvailable` end without signing
  // in.
  m_isProfileLoaded = m_isBackendReady = m_isReconciled = m_deviceSignInWanted = false;
  m_userID.clear();
  LivesInventory().clear();
  // Hiding the popup drops its callback, so a question left open cannot be answered for the
  // account that has gone.
  choosePlayerProgression->Hide();
  Client().Reset();
  Store().Delete();
  // This comes last, so that the player's data is initialised from the emptied store.
  LocalDataManager::Instance().Init();
}

void OfflineGSManager::DeleteProfile(std::function<void(bool)> callback) {
  // The callback is called unchecked and must not be empty. When signed out it gets false before
  // this method returns; otherwise it waits for the response. Local data is not touched here.
  if (!Client().IsSignedIn()) return callback(false);
  Client().SendWrite(
      "DeleteProfile", Json::Object(),
      [callback = std::move(callback)](const BackendResponse& response) { callback(!response.HasErrors()); });
}

void OfflineGSManager::GetAdditionalData() { m_additionalData->GetAdditionalData(); }
void OfflineGSManager::GetLatestAppVersion() { m_additionalData->GetLatestAppVersion(); }
void OfflineGSManager::LoadCacheBundle() { m_additionalData->Bundle().LoadCacheBundle(); }
std::vector<Json>& OfflineGSManager::LivesInventory() { return m_additionalData->LivesInventory(); }
// The reports component is added in `OnCreate`; before that the answer is false.
bool OfflineGSManager::LowMemoryWarning() const { return m_reports && m_reports->LowMemoryWarning(); }

std::shared_ptr<ContentBundle> OfflineGSManager::ConfigBundle() {
  return Instance() ? Instance()->m_additionalData->Bundle().Held() : nullptr;
}

std::shared_ptr<const AppUpdateData> OfflineGSManager::LatestAppUpdateData() const {
  return m_additionalData->LatestAppUpdateData();
}

Routine OfflineGSManager::CountActiveTime() {
  while (true) {
    co_await Seconds{1};
    // The count goes up before the event, so listeners that read it see the second that has just
    // passed.
    m_activeSessionTime += 1;
    AccountEvents::Instance().ActiveSecondPassed.Raise();
  }
}

}  // namespace Quindle
