/*
 * Handles the Facebook side of sign-in: start-up, login, the friends list, pictures and campaign
 * links. Once the SDK is initialized, or after an accepted login, `GetFriends` asks for the
 * friends, and its answer starts a routine that downloads their pictures one after another. Friend
 * rows read those pictures through `GetProfilePic`. Handlers and the routine are tied to `m_host`,
 * since this class is not a component itself.
 */
#include "social/sign_in/facebook_auth_manager.h"

#include <algorithm>

#include "core/account/answer_rows.h"
#include "core/account/offline_gs_manager.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/local_data_manager.h"
#include "core/util/pictures.h"
#include "platform/base/launch.h"
#include "platform/data/build_settings.h"
#include "platform/data/format.h"
#include "platform/data/prefs.h"
#include "platform/data/strings.h"
#include "platform/net/http.h"
#include "social/leaderboards/leaderboard_db_manager.h"

namespace Quindle {
namespace {

IFacebook& Facebook() { return Service<IFacebook>(); }

}  // namespace

std::optional<std::string> CampaignNameOf(const std::string& url) {
  // The fragment goes first, so that a '?' or '&' behind the '#' is not read as part of the query.
  const std::string address = url.substr(0, url.find('#'));
  const std::size_t query = address.find('?');
  // The address needs a ':' before its '?'. If there is none, `find` gives `npos`, which is
  // greater than any position, and the address is refused as well.
  if (query == std::string::npos || address.find(':') > query) return std::nullopt;
  std::map<std::string, std::string> pairs;
  for (const std::string& piece : Split(address.substr(query + 1), '&')) {
    const std::vector<std::string> parts = Split(piece, '=');
    // A repeated key voids the whole query: "a=1&campaign_name=spring" gives "spring", but
    // "a=1&a=2&campaign_name=spring" gives nothing. A key without '=' gets an empty value, which
    // still counts as found.
    if (!pairs.emplace(parts[0], parts.size() > 1 ? parts[1] : "").second) return std::nullopt;
  }
  const auto found = pairs.find("campaign_name");
  return found == pairs.end() ? std::nullopt : std::optional(found->second);
}

void FacebookAuthManager::Initialize() {
  if (Facebook().IsInitialized()) return InitCallback();
  // The second handler stops game time while Facebook covers the game and lets it run again
  // afterwards.
  Facebook().Init(BoundTo(m_host, [this] { InitCallback(); }),
                  [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void FacebookAuthManager::InitCallback() {
  // The SDK also calls back when its start failed; then nothing below may run, and `fbInitialized`
  // stays false.
  if (!Facebook().IsInitialized()) return;
  Facebook().ActivateApp();
  fbInitialized = true;
  Facebook().GetAppLink(DeepLinkCallback);
  Facebook().FetchDeferredAppLinkData(DeepLinkCallback);
  GetFriends();
}

bool FacebookAuthManager::IsLoggedIn() { return Facebook().IsLoggedIn(); }

void FacebookAuthManager::LoginFB(std::function<void(const FacebookLoginResult&)> callback) {
  std::vector<std::string> permissions{"public_profile", "email"};
  // The friends permission is requested only while the friends' ranking is switched on;
  // `LBFriendsPanel` checks for it before it shows the list.
  if (LoadedGameConfigurations::Instance().MiscellaneousConfigs()->FeatureSwitchConfig.FriendsLBEnabled) {
    permissions.insert(permissions.begin(), "user_friends");
  }
  Facebook().LogInWithReadPermissions(permissions, std::move(callback));
}

void FacebookAuthManager::LogOut() {
  Facebook().LogOut();
  m_picturesRoutine.Stop();
}

void FacebookAuthManager::GetFriends() {
  if (!IsLoggedIn()) return;
  // An empty list, unlike no list, means the friends have been asked for, so `TryGetFriend` does
  // not ask again while the answer is on its way.
  friendsIds.emplace();
  Facebook().GraphGet("/me/friends", BoundTo(m_host, [this](const FacebookGraphResult& result) {
                        // The player may have logged out while the request was running.
                        if (!result.error.empty() || !IsLoggedIn()) return;
                        const Json answer = Json::Parse(result.body).value_or(Json());
                        // Starts over for each answer; two overlapping requests would otherwise
                        // add the same friends twice.
                        friendsIds.emplace();
                        // Pictures are kept of as many friends as the friends' ranking shows; its rows fetch any
                        // other.
                        for (const Json& entry : FirstRows(answer["data"], LeaderboardDBManager::ROWS, "friends"))
                          friendsIds->push_back(entry["id"].AsString());
                        GetPics();
                      }));
}

void FacebookAuthManager::TryGetFriend() {
  if (!friendsIds) GetFriends();
}

bool FacebookAuthManager::ContainsFriendID(const std::string& id) const {
  return friendsIds && std::ranges::count(*friendsIds, id) > 0;
}

Sprite FacebookAuthManager::GetProfilePic(const std::string& id) const {
  const auto found = friendsPic.find(id);
  return found == friendsPic.end() ? Sprite() : found->second;
}

void FacebookAuthManager::GetPics() {
  // A running download would go on writing to the same pictures, so it is stopped before the new
  // one starts.
  m_picturesRoutine.Stop();
  m_picturesRoutine = m_host.StartRoutine(DownloadPics(*friendsIds));
}

// Takes the ids by value: the routine outlives the call, and `friendsIds` may be replaced while it
// waits.
Routine FacebookAuthManager::DownloadPics(std::vector<std::string> ids) {
  friendsPic.clear();
  for (const std::string& id : ids) {
    // Shared with the handler, so an answer that comes after the routine was stopped still has a
    // valid place to land.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Http::Get(Format(BuildSettings::Instance().profilePictureAddressFormat, id),
              [answer](const HttpResponse& response) { *answer = response; });
    co_await Until{[answer] { return answer->has_value(); }};
    if (const HttpResponse& response = **answer; response.Failed()) {
      // A failed picture is skipped and not stored, so `GetProfilePic` returns an empty sprite for
      // that friend.
      Log::Warning("A friend's picture did not arrive: {}", response.error);
    } else {
      friendsPic[id] = Util::GetSprFromBytes(response.body);
    }
  }
  // The player's own picture is requested last, after all the friends' downloads have ended.
  Facebook().GraphGet("/me/picture?type=small", BoundTo(m_host, [this](const FacebookGraphResult& result) {
                        if (result.error.empty()) selfPicTex = Util::GetSprFromBytes(result.body);
                      }));
}

void FacebookAuthManager::SetUserProperties() const {
  // Needs both the SDK and the player data, which may become ready in either order; until then the
  // call does nothing.
  if (fbInitialized && LocalDataManager::Instance().HasUserData()) {
    Facebook().SetUserId(OfflineGSManager::Instance()->UserID());
  }
}

void FacebookAuthManager::DeepLinkCallback(const std::string& url) {
  Log::Info("DeepLinkCallback - {}", url);
  // Both the direct and the deferred link end up here. One without a campaign leaves the stored
  // name alone; one with a campaign replaces it.
  if (const std::optional<std::string> campaign = CampaignNameOf(url)) {
    Log::Info("campaign_name - {}", *campaign);
    Prefs::SetString("campaign_name", *campaign);
  }
}

}  // namespace Quindle
