/*
 * Holds the sign-in exchanges with the backend and reports each outcome through the caller's
 * callback, where an empty text means success. Requests wrap their handlers in `Answered`, which
 * keeps the count behind `IsUnderWay`. A provider account goes through `AuthenticatePlayer`; if
 * the backend does not know it, it is registered by `ClaimUserName` and authenticated once more.
 * The `Attempt` is passed along by value, so account, callback and the registered flag survive
 * from one answer to the next.
 */
#include "core/account/account_sign_in.h"

#include <initializer_list>

#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "platform/base/launch.h"
#include "platform/base/random.h"
#include "platform/data/format.h"
#include "platform/device/device.h"
#include "platform/outside/analytics.h"
#include "platform/outside/backend_client.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle {
namespace {

IBackendClient& Client() { return Service<IBackendClient>(); }
CustomDataManager& Store() { return *CustomDataManager::Instance(); }

// The first of `keys` that the errors carry, else all of them. Never empty, which would read as success.
std::string ErrorText(const Json& errors, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (std::string text = errors[key].AsString(); !text.empty()) return text;
  }
  return errors.Dump();
}

// A Facebook refusal names itself in "ERROR"; the account requests say why in "DETAILS".
std::string FacebookError(const Json& errors) { return ErrorText(errors, {"ERROR", "DETAILS"}); }
std::string AccountError(const Json& errors) { return ErrorText(errors, {"DETAILS"}); }

std::string DeviceDisplayName() {
  if (std::string name = Store().GetString("PlayerName", ""); !name.empty()) return name;
  // Three two-digit numbers: 12, 47 and 83 give "Guest124783". The name is not stored here, so a
  // later call may give another.
  const int numbers[] = {Random::Range(10, 99), Random::Range(10, 99), Random::Range(10, 99)};
  return Format("Guest{0}{1}{2}", numbers[0], numbers[1], numbers[2]);
}

// The player is named by the backend's id: the provider's is half of a credential.
void OnErrorInGSAuth(const std::string& error) {
  Device& device = Device::Instance();
  Service<IAnalytics>().LogEvent("auth_error_gs", {{"error_msg", error.empty() ? "undefinedError" : error},
                                                   {"player_id", Client().UserId()},
                                                   {"platform", device.OperatingSystem()},
                                                   {"device_id", device.Id()}});
}

// Other account types leave no mark here; `FBLogin` stores its own.
void StoreProviderMarks(const ProviderAccount& account) {
  UserData& userData = LocalDataManager::Instance().UserData();
  if (account.type == Authentication_Type::APPLE) {
    Store().SetInt("Apple", 1);
    userData.AssignAppleUserId(account.uName);
  } else if (account.type == Authentication_Type::GOOGLE) {
    Store().SetInt("Google", 1);
    userData.AssignGoogleUserId(account.uName);
  }
}

// The attribute name varies because a change of details sends the password as "newPassword", while
// the other requests use "password".
Json Credentials(const ProviderAccount& account, const char* passwordAttribute) {
  return Json::Object(
      {{"userName", account.uName}, {passwordAttribute, account.password}, {"providerToken", account.providerToken}});
}

}  // namespace

std::function<void(const BackendResponse&)> AccountSignIn::Answered(
    std::function<void(const BackendResponse&)> handler) {
  // Counted when the handler is wrapped, not when the request leaves, so call this only as part of
  // sending.
  ++m_underWay;
  return BoundTo(*this, [this, handler = std::move(handler)](const BackendResponse& response) {
    // Lowered before the handler runs: a callback that asks `IsUnderWay` does not count its own
    // finished request, and a handler that sends a follow-up raises the count again.
    --m_underWay;
    handler(response);
  });
}

void AccountSignIn::Succeed(const SignInCallback& callback) {
  SignedIn.Raise();
  // `FBLogin` and `OnAuthenticationAnswer` still have marks to store and an event to raise after
  // this, so the callback runs inside `Guarded`.
  Guarded("a sign-in callback", [&] { callback(""); });
}

void AccountSignIn::DeviceAuthetication(SignInCallback callback) {
  // Here the callback runs before this method returns, and nothing is counted as under way.
  if (!Client().IsAvailable()) return callback("Not Available");
  Client().SendEvent(BackendRequests::DEVICE_AUTHENTICATION, Json::Object({{"displayName", DeviceDisplayName()}}),
                     Answered([this, callback](const BackendResponse& response) {
                       response.HasErrors() ? callback(response.errors.Dump()) : Succeed(callback);
                     }));
}

void AccountSignIn::FBLogin(const std::string& accessToken, SignInCallback callback) {
  Client().SendEvent(
      BackendRequests::FACEBOOK_CONNECT,
      Json::Object({{"accessToken", accessToken}, {"switchIfPossible", true}, {"syncDisplayName", false}}),
      Answered([this, callback](const BackendResponse& response) {
        if (response.HasErrors()) {
          Log::Warning("The Facebook connect failed: {}", response.JsonText());
          return callback(FacebookError(response.errors));
        }
        Succeed(callback);
        // Stored after the callback but before the event, so listeners to `ProviderConnected` find
        // the mark and the callback does not.
        Store().SetInt("FB", 1);
        ProviderConnected.Raise();
      }));
}

void AccountSignIn::AuthenticatePlayer(Attempt attempt) {
  Client().SendEvent(
      BackendRequests::AUTHENTICATION, Credentials(attempt.account, "password"),
      Answered([this, attempt](const BackendResponse& response) { OnAuthenticationAnswer(attempt, response); }));
}

void AccountSignIn::OnAuthenticationAnswer(Attempt attempt, const BackendResponse& response) {
  const std::string details = response.errors["DETAILS"].AsString();
  if (!response.HasErrors()) {
    Succeed(attempt.callback);
    StoreProviderMarks(attempt.account);
    ProviderConnected.Raise();
  } else if (details == "UNRECOGNISED" && !attempt.hasRegistered) {
    // Taken at most once. If the account is still "UNRECOGNISED" after registering, the flag sends
    // the second answer to the branch below, which ends the exchange instead of looping.
    RegisterAndAuthPlayer(std::move(attempt));
  } else {
    // Only failed authentications are logged; a refused registration or change of details reaches
    // the callback alone.
    OnErrorInGSAuth(details);
    attempt.callback(AccountError(response.errors));
  }
}

void AccountSignIn::RegisterAndAuthPlayer(Attempt attempt) {
  attempt.hasRegistered = true;
  ClaimUserName(BackendRequests::REGISTRATION, "password", std::move(attempt));
}

void AccountSignIn::UpdateUserDetails(Attempt attempt) {
  // `hasRegistered` is left as it came, so the authentication that follows may still register the
  // account.
  ClaimUserName(BackendRequests::CHANGE_USER_DETAILS, "newPassword", std::move(attempt));
}

// Whether the name is now ours or was another account's already, that account is the one to sign in to.
void AccountSignIn::ClaimUserName(const char* request, const char* passwordAttribute, Attempt attempt) {
  Client().SendWrite(request,
                     Credentials(attempt.account, passwordAttribute).Set("displayName", attempt.account.displayName),
                     Answered([this, attempt](const BackendResponse& response) {
                       // "TAKEN" goes on to authenticate with the same credentials. If they do not
                       // fit that account, the refusal comes back from there. Any other error ends
                       // the attempt here.
                       if (response.HasErrors() && response.errors["USERNAME"] != "TAKEN") {
                         return attempt.callback(AccountError(response.errors));
                       }
                       AuthenticatePlayer(attempt);
                     }));
}

}  // namespace Quindle
