/*
 * Keeps sign-in marks, a table of country names and a few thin calls to the backend client. The
 * table is filled in `OnStart`, so `GetCountryName` throws for every code before that.
 */
#include "core/account/gs_manager.h"

#include <stdexcept>

#include "core/account/account_events.h"
#include "platform/data/build_settings.h"
#include "platform/data/resources.h"
#include "platform/data/strings.h"
#include "platform/outside/backend_client.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle {

const std::string& GSManager::SHARED_USER_PASSWORD() { return BuildSettings::Instance().sharedUserPassword; }

std::string GSManager::Stage() { return Service<IBackendClient>().Stage(); }

void GSManager::OnCreate() {
  // Only an instance whose claim succeeds keeps its node alive.
  if (ClaimInstance()) GetNode().KeepAlive();
}

void GSManager::OnStart() {
  Service<IBackendClient>().TeamChatMessage.Add(
      *this, [](const Json& message) { AccountEvents::Instance().TeamChatMessageReceived.Raise(message); });
  for (const std::string& line : SplitNonEmpty(Resources::Text("CountryCSV").value_or(""), "\n")) {
    const std::vector<std::string> parts = Split(line, ',');
    // A line such as "DE, Germany" maps DE to Germany. Lines with fewer than two parts are
    // skipped, parts after the second are ignored, and the first line for a code wins.
    if (parts.size() >= 2) countryNames.emplace(Trim(parts[0]), Trim(parts[1]));
  }
}

const std::string& GSManager::GetCountryName(const std::string& code) const {
  const auto found = countryNames.find(code);
  if (found == countryNames.end()) throw std::out_of_range("Country Name unavailable for: " + code);
  return found->second;
}

void GSManager::PushRegistration(const std::string& pushId) {
  IBackendClient& client = Service<IBackendClient>();
  if (!client.IsAuthenticated()) return;
  client.SendDurableEvent(BackendRequests::PUSH_REGISTRATION, Json::Object({{"pushId", pushId}, {"deviceOS", "FCM"}}),
                          [](const BackendResponse& response) {
                            if (response.HasErrors()) Log::Warning("Push registration failed: {}", response.JsonText());
                          });
}

void GSManager::SetGsAuthenticated(bool authenticated) {
  // The mark is set before the event, so listeners already read the new value. Setting it to false
  // raises nothing.
  gsAuthenticated = authenticated;
  if (authenticated) GSAuthenticated.Raise();
}

void GSManager::Logout() {
  gsUserId.clear();
  // `gsAvailable` is left alone, as signing out does not change whether the backend can be
  // reached.
  gsAuthenticated = gsFbAuthenticated = false;
  Service<IBackendClient>().Reset();
}

}  // namespace Quindle
