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
  using GSAuthenticatedEvent = Event<>;
  bool GsAvailable() const { return gsAvailable; }
  void SetGsAvailable(bool available) { gsAvailable = available; }
  const std::string& GsUserId() const { return gsUserId; }
  void SetGsUserId(std::string userId) { gsUserId = std::move(userId); }
  bool GsAuthenticated() const { return gsAuthenticated; }
  // Setting it raises GSAuthenticated.
  void SetGsAuthenticated(bool authenticated);
  bool GsFbAuthenticated() const { return gsFbAuthenticated; }
  void SetGsFbAuthenticated(bool authenticated) { gsFbAuthenticated = authenticated; }
  void Logout();

  void OnCreate() override;
  void OnStart() override;

  GSAuthenticatedEvent GSAuthenticated;

 private:
  std::map<std::string, std::string> countryNames;
  std::string gsUserId;
  bool gsAvailable = false;
  bool gsAuthenticated = false;
  bool gsFbAuthenticated = false;
};

}  // namespace Quindle
