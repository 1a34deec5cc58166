// The game's side of Facebook: start-up, log-in, the friends and their pictures, and the campaign name of an app link.
// It belongs to the component that hosts its routine, and hears no answer once that is gone.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/sign_in.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Quindle {

// None when the link is no URI, lacks the key, or holds any key twice.
std::optional<std::string> CampaignNameOf(const std::string& url);

class FacebookAuthManager {
 public:
  explicit FacebookAuthManager(Component& host) : m_host(host) {}

  void Initialize();
  static bool IsLoggedIn();
  void LoginFB(std::function<void(const FacebookLoginResult&)> callback);
  void LogOut();

  // Reloads the friends' ids, and then their pictures, one at a time.
  void GetFriends();
  void TryGetFriend();
  bool ContainsFriendID(const std::string& id) const;
  // Both are the empty sprite until the picture has arrived.
  Sprite GetProfilePic(const std::string& id) const;
  const Sprite& SelfPicTex() const { return selfPicTex; }

  void SetUserProperties() const;
  static void DeepLinkCallback(const std::string& url);

 private:
  void InitCallback();
  void GetPics();
  Routine DownloadPics(std::vector<std::string> ids);

  Component& m_host;
  bool fbInitialized = false;
  // None until the first query.
  std::optional<std::vector<std::string>> friendsIds;
  std::map<std::string, Sprite> friendsPic;
  Sprite selfPicTex;
  RoutineHandle m_picturesRoutine;
};

}  // namespace Quindle
