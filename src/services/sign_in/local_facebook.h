// Facebook, stood in for by the local provider. The log-in is kept in the data folder; friends are the backend's other
// players of this provider, and are given only with the permission "user_friends". A desktop launch has no app link.
#pragma once

#include "platform/outside/sign_in.h"
#include "services/sign_in/local_provider.h"

namespace Quindle {

class LocalFacebook final : public IFacebook {
 public:
  void Init(std::function<void()> onComplete, std::function<void(bool)> onHide) override;
  bool IsInitialized() const override { return m_initialized; }
  // These two feed the provider's own analytics, which a local one does not keep.
  void ActivateApp() override {}
  void SetUserId(const std::string&) override {}
  void GetAppLink(std::function<void(const std::string&)> callback) override;
  void FetchDeferredAppLinkData(std::function<void(const std::string&)> callback) override;

  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const FacebookLoginResult&)> callback) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return !m_session.providerToken.empty(); }
  std::string AccessToken() const override { return m_session.providerToken; }
  bool HasPermission(const std::string& permission) const override;
  std::string LoggedInUserId() const override { return m_session.providerUserId; }
  void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> callback) override;

 private:
  bool m_initialized = false;
  std::function<void(bool)> m_onHide;
  ProviderSession m_session;
  bool m_mayReadFriends = false;
};

}  // namespace Quindle
