// The sign-in providers: `Service<IFacebook>()`, `Service<IGoogleSignIn>()`, `Service<IAppleSignIn>()`. Each call is
// answered once, on the main thread, in a later frame. User ids and tokens are credentials: never log them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quindle {

struct FacebookLoginResult {
  bool cancelled = false;
  std::string error;
};

struct FacebookGraphResult {
  std::string error;
  // JSON text, or the bytes of a picture.
  std::string body;
};

class IFacebook {
 public:
  virtual ~IFacebook() = default;

  // `onHide` gets false while the provider's own view covers the game, and true when the game shows again.
  virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHide) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Both answer with the link that opened the game, or an empty text.
  virtual void GetAppLink(std::function<void(const std::string& url)> callback) = 0;
  virtual void FetchDeferredAppLinkData(std::function<void(const std::string& url)> callback) = 0;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const FacebookLoginResult&)> callback) = 0;
  virtual void LogOut() = 0;
  // A log-in lasts across launches.
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  // Whether the player granted it at the log-in.
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual std::string LoggedInUserId() const = 0;
  // "/me/friends" or "/me/picture?type=small".
  virtual void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> callback) = 0;
};

struct GoogleSignInConfiguration {
  std::string webClientId;
  bool requestIdToken = false;
  bool requestProfile = false;
  bool useGameSignIn = false;
};

struct GoogleUser {
  std::string userId;
  std::string displayName;
  std::string idToken;
};

struct GoogleSignInResult {
  // None when the sign-in was cancelled or failed.
  std::optional<GoogleUser> user;
  bool cancelled = false;
  std::string errorStatus;
  std::string errorMessage;
};

class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;

  virtual void SignIn(const GoogleSignInConfiguration& configuration,
                      std::function<void(const GoogleSignInResult&)> callback) = 0;
  virtual void SignOut() = 0;
};

struct AppleIdCredential {
  std::string user;
  std::optional<std::string> givenName;
  std::string identityToken;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound };

class IAppleSignIn {
 public:
  virtual ~IAppleSignIn() = default;

  virtual bool IsCurrentPlatformSupported() const = 0;
  // Answers wait for `Update`. They are none after an error or a cancellation.
  virtual void LoginWithAppleId(bool includeFullName,
                                std::function<void(const std::optional<AppleIdCredential>&)> callback) = 0;
  virtual void GetCredentialState(const std::string& userId,
                                  std::function<void(std::optional<AppleCredentialState>)> callback) = 0;
  virtual void Update() = 0;
};

}  // namespace Quindle
