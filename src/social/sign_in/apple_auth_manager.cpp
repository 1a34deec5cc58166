/*
 * Wraps the platform's Apple sign-in service. `Initialize` has to come first: it sets the service
 * pointer where the platform supports it, and until then the other calls that need the service do
 * nothing. A finished login is passed on through `OnUserConnected`.
 */
#include "social/sign_in/apple_auth_manager.h"

#include "core/player/local_data_manager.h"
#include "platform/base/launch.h"
#include "platform/data/enum_names.h"

namespace Quindle {

QUINDLE_ENUM_NAMES(AppleCredentialState, Revoked, Authorized, NotFound)

bool AppleAuthManager::IsCurrentPlatformSupported() { return Service<IAppleSignIn>().IsCurrentPlatformSupported(); }

// Judged by the Apple id in the local player data; the service is not asked.
bool AppleAuthManager::IsUserLoggedIn() { return !LocalDataManager::Instance().UserData().AppleUserId().empty(); }

void AppleAuthManager::Initialize(const std::string& userId, StateCallback callback) {
  // Logs only whether there is an id, not the id itself.
  Log::Info("AppleAuthManager, user Id : {}", userId.empty() ? "none" : "set");
  if (!IsCurrentPlatformSupported()) return;
  appleAuthManager = &Service<IAppleSignIn>();
  if (IsUserLoggedIn()) GetCredentialState(userId, std::move(callback));
}

void AppleAuthManager::GetCredentialState(const std::string& userId, StateCallback callback) {
  if (!appleAuthManager) return;
  appleAuthManager->GetCredentialState(userId,
                                       [callback = std::move(callback)](std::optional<AppleCredentialState> state) {
                                         // No state means the request failed, and the caller's
                                         // callback is then not run.
                                         if (!state) return;
                                         Log::Info("AppleAuthManager, GetCredential State : {}", EnumName(*state));
                                         if (callback) callback(*state);
                                       });
}

void AppleAuthManager::Login() {
  if (!appleAuthManager) return;
  appleAuthManager->LoginWithAppleId(true, BoundTo(*this, [this](const std::optional<AppleIdCredential>& credential) {
                                       if (credential) OnUserConnected.Raise(*credential);
                                     }));
}

void AppleAuthManager::Update() {
  if (appleAuthManager) appleAuthManager->Update();
}

}  // namespace Quindle
