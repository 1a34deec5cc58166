// The player's connection to the game backend. One lives for the whole launch. After every sign-in, and whenever the
// connection restores the stored account, it fetches the account's details, reconciles the cloud save with the local
// one, and then fetches the additional data and the content bundle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/account/provider_account.h"
#include "core/save/account_link.h"
#include "platform/base/event.h"
#include "platform/data/json.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class AccountSignIn;
class AdditionalData;
class ChoosePlayerProgressionPopup;
class ContentBundle;
class DeviceReports;
struct AppUpdateData;

class OfflineGSManager final : public Singleton<OfflineGSManager>, public IAccountLink {
 public:
  OfflineGSManager();
  ~OfflineGSManager() override;

  static bool IsInternetReachable();
  // An account is signed in in this launch; the connection may have dropped since.
  bool IsBackendReady() const override { return m_isBackendReady; }
  // Cleared by a sign-in and set when its reconciliation has ended.
  bool IsProfileLoaded() const { return m_isProfileLoaded; }
  bool IsReconciled() const override { return m_isReconciled; }
  const std::string& UserID() const { return m_userID; }

  void DeviceAuthetication(SignInCallback callback);
  // Connects the Facebook identity to this account, or switches to the account that has it.
  void FBLogin(const std::string& accessToken, SignInCallback callback);
  // Signs in to the identity's account, which is registered if need be.
  void AuthenticatePlayer(ProviderAccount account, SignInCallback callback);
  // Binds the identity to the signed-in account, or switches to the account that has it.
  void UpdateUserDetails(ProviderAccount account, SignInCallback callback);

  // Offline too: the new name waits, and goes out before the next account details.
  void UpdatePlayerName(const std::string& name) override;
  // Forgets the account and empties the save store.
  void Logout();
  void DeleteProfile(std::function<void(bool deleted)> callback);

  struct SignInRecord {
    // Counts the launch's successful sign-ins.
    int serial = 0;
    // Whether the progress played before it has a cloud copy, under the account that it replaced.
    bool earlierProgressIsBackedUp = false;
  };
  const SignInRecord& LastSignIn() const { return m_lastSignIn; }

  void GetAdditionalData();
  void GetLatestAppVersion();
  // Initialises the configuration with the last launch's bundle, or at once when there is none.
  void LoadCacheBundle();
  // The held bundle; null when there is none.
  static std::shared_ptr<ContentBundle> ConfigBundle();
  // Null until the backend has sent one, in this launch or an earlier one.
  std::shared_ptr<const AppUpdateData> LatestAppUpdateData() const;
  // The gifted lives that wait for this account: {"ID", "senderName"}.
  std::vector<Json>& LivesInventory();

  float ActiveSessionTime() const { return m_activeSessionTime; }
  // Since the game last resumed.
  bool LowMemoryWarning() const;

  void OnCreate() override;
  void OnStart() override;

  // After a Facebook connect or a provider sign-in has succeeded.
  Event<> OnUserConnectedToGS;

  Ref<ChoosePlayerProgressionPopup> choosePlayerProgression;
  // At the start, forget the stored account and all local data.
  bool forceRelogin = false;
  bool liveBuild = true;

 private:
  void OnAuthenticated(const std::string& userId);
  void OnSignedIn();
  void UserDetails();
  void UserDetailsCallback(const Json& details);
  void OnReconciled(bool serverCopyChosen);
  Routine CountActiveTime();
  Routine SignInOnceAvailable();

  std::unique_ptr<AccountSignIn> m_signIn;
  std::unique_ptr<AdditionalData> m_additionalData;
  Ref<DeviceReports> m_reports;

  std::string m_userID;
  bool m_isBackendReady = false;
  bool m_isProfileLoaded = false;
  bool m_isReconciled = false;
  bool m_wasReconciled = false;
  // The device sign-in found the backend not yet available.
  bool m_deviceSignInWanted = false;
  SignInRecord m_lastSignIn;
  float m_activeSessionTime = 0;
};

}  // namespace Quindle
