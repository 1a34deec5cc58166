/*
 * Keeps one provider session in memory and in a file: Init reads it, a successful log-in replaces
 * it, LogOut drops both. An empty provider token means logged out, and HasPermission and GraphGet
 * rest on that. The stored log-in counts only after Init, whose completion is posted to the main
 * thread.
 */
#include "services/sign_in/local_facebook.h"

#include "platform/base/launch.h"
#include "platform/base/main_thread.h"
#include "platform/data/files.h"
#include "platform/net/http.h"
#include "platform/outside/backend_client.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle {
namespace {

constexpr std::string_view SESSION_FILE = "backend/facebook.json";

}  // namespace

void LocalFacebook::Init(std::function<void()> onComplete, std::function<void(bool)> onHide) {
  m_onHide = std::move(onHide);
  // A file that is missing or does not parse falls back to a default Json, so start-up goes on.
  const Json stored = Json::Parse(Files::Read(SESSION_FILE).value_or("")).value_or(Json());
  m_session = FromJson<ProviderSession>(stored);
  m_mayReadFriends = stored["mayReadFriends"].AsBool();
  MainThread::Post([this, onComplete = std::move(onComplete)] {
    m_initialized = true;
    onComplete();
  });
}

void LocalFacebook::GetAppLink(std::function<void(const std::string&)> callback) {
  MainThread::Post([callback = std::move(callback)] { callback(""); });
}

void LocalFacebook::FetchDeferredAppLinkData(std::function<void(const std::string&)> callback) {
  GetAppLink(std::move(callback));
}

void LocalFacebook::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const FacebookLoginResult&)> callback) {
  // Each successful log-in decides this afresh: one without "user_friends" takes the permission
  // away again.
  const bool mayReadFriends = std::ranges::count(permissions, "user_friends") > 0;
  // False goes out before the dialog is asked for and true as soon as it answers, whatever the
  // outcome, so the calls stay paired.
  if (m_onHide) m_onHide(false);
  AskForProviderLogin(SignInProvider::Facebook, [=, this](const ProviderLogin& login) {
    if (m_onHide) m_onHide(true);
    // A cancelled or failed attempt leaves an earlier session in place.
    if (login.session) {
      m_session = *login.session;
      m_mayReadFriends = mayReadFriends;
      Files::Write(SESSION_FILE, ToJson(m_session).Set("mayReadFriends", mayReadFriends).Dump());
    }
    callback({login.Cancelled(), login.error});
  });
}

void LocalFacebook::LogOut() {
  // m_mayReadFriends keeps its value, but HasPermission asks IsLoggedIn first.
  m_session = {};
  Files::Remove(SESSION_FILE);
}

bool LocalFacebook::HasPermission(const std::string& permission) const {
  return IsLoggedIn() && (permission != "user_friends" || m_mayReadFriends);
}

void LocalFacebook::GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> callback) {
  // The picture is matched by its start, so "/me/picture?width=100" passes too and its parameters
  // are ignored; "/me/friends" must match exactly.
  if (IsLoggedIn() && query.starts_with("/me/picture")) {
    Http::Get(std::string(BACKEND_FILES_ADDRESS) + "avatars/" + m_session.providerUserId,
              [callback](const HttpResponse& response) { callback({response.error, response.body}); });
  } else if (query == "/me/friends" && HasPermission("user_friends")) {
    Service<IBackendClient>().SendEvent(
        BackendRequests::PROVIDER_FRIENDS, Json::Object({{"providerToken", m_session.providerToken}}),
        [callback](const BackendResponse& response) {
          callback({response.HasErrors() ? response.errors.Dump() : "", response.scriptData.Dump()});
        });
  } else {
    MainThread::Post([callback] { callback({.error = "Not permitted"}); });
  }
}

}  // namespace Quindle
