// Small backend services beside the account: it relays pushed team chat, registers the push token and names countries.
// One lives for the whole launch.
#pragma once

#include <map>
#include <string>

#include "platform/base/event.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class GSManager final : public Singleton<GSManager> {
 public:
  static void Init() { EnsureInstance("GSManager"); }

  // With which every provider-bound account is registered and signed in.
  static const std::string& SHARED_USER_PASSWORD();
  static std::string Stage();

  // Throws std::out_of_range for a code that is not in the table.
  const std::string& GetCountryName(const std::string& code) const;
  // Dropped while signed out.
  void PushRegistration(const std::string& pushId);

  // Marks for whoever drives the backend client without `OfflineGSManager`.
  bool GsAuthenticated() const { return gsAuthenticated; }
  void SetGsAuthenticated(bool authenticated);
  void Logout();

  void OnCreate() override;
  void OnStart() override;

  Event<> GSAuthenticated;
  bool gsAvailable = false;
  bool gsFbAuthenticated = false;
  std::string gsUserId;

 private:
  std::map<std::string, std::string> countryNames;
  bool gsAuthenticated = false;
};

}  // namespace Quindle
