/*
 * Decides which account a sender may enter, by device secret, by provider identity with password,
 * or by Facebook, and opens a session on it through OpenSession. An account is entered by device
 * until a provider guards it; from then on DetachDevice removes its device links. Older accounts,
 * known by a device id alone, are moved to a secret either at device sign-in or, for a player
 * already signed in, by AdoptDeviceSecret. RequireIdentity supplies the proof behind each provider
 * path.
 */
#include "backend/accounts/sign_in.h"

#include "backend/accounts/accounts.h"
#include "backend/accounts/address_attempts.h"
#include "backend/accounts/names.h"
#include "backend/accounts/providers.h"
#include "backend/accounts/wrong_passwords.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

// A device's secret is all that guards its account, so a short one is refused.
constexpr std::size_t MIN_DEVICE_SECRET_LENGTH = 32;
// Accounts made before devices had secrets were entered by the device's id, which is no secret.
constexpr std::size_t MIN_DEVICE_ID_LENGTH = 16;

// Both columns are unique, so a secret opens one account and an account has one secret.
constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS device_secrets (
    secret_digest TEXT PRIMARY KEY,
    user_id TEXT NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE))";

std::string DeviceDigest(const Request& request) { return Digest(request.device["id"].AsString()); }
std::string SecretDigest(const Request& request) { return Digest(request.device["secret"].AsString()); }

bool HasSecret(const Request& request) {
  return request.device["secret"].AsString().size() >= MIN_DEVICE_SECRET_LENGTH;
}

void GiveSecret(Request& request, const std::string& userId) {
  // REPLACE removes rows that clash on either column: the account's former secret stops working,
  // and a secret that opened another account now opens this one.
  request.db.Execute("INSERT OR REPLACE INTO device_secrets VALUES (?, ?)", {SecretDigest(request), userId});
}

// An account that a provider guards is no longer entered by device, and a device that has used a provider starts a
// fresh account after its logout.
void DetachDevice(Request& request, const std::string& userId) {
  // Two links are cut: the one of the account being entered, and the one from this device to
  // whatever account it opened before. Without the second, a logout would lead back to the earlier
  // guest.
  request.db.Execute("UPDATE accounts SET device_digest = NULL WHERE id = ? OR device_digest = ?",
                     {userId, DeviceDigest(request)});
  request.db.Execute("DELETE FROM device_secrets WHERE user_id = ? OR secret_digest = ?",
                     {userId, SecretDigest(request)});
}

// Once: the account of an older device id takes the device's secret, and the id alone opens it no more.
std::string TakeOverDeviceIdAccount(Request& request) {
  // A short or missing id is never looked up, so it cannot match an account.
  if (request.device["id"].AsString().size() < MIN_DEVICE_ID_LENGTH) return {};
  std::string userId =
      request.db.Value("SELECT id FROM accounts WHERE device_digest = ?", {DeviceDigest(request)}).AsString();
  if (userId.empty()) return {};
  // The digest is cleared as the secret is given; if it stayed, another sender with the same id
  // could take the account over again.
  request.db.Execute("UPDATE accounts SET device_digest = NULL WHERE id = ?", {userId});
  GiveSecret(request, userId);
  return userId;
}

// The password is common to all players, so only the provider's token shows that the user name is the sender's own.
std::string ProvenUserName(Request& request) {
  std::string userName = request.NonEmptyText("userName");
  // The user name is the provider identity's id, not a name that the player chose.
  if (RequireIdentity(request, "providerToken").id != userName) Refuse("DETAILS", "NOTAUTHENTICATED");
  return userName;
}

void BindUserName(Request& request, const std::string& userId, std::string_view passwordAttribute) {
  const std::string userName = ProvenUserName(request);
  // The account itself is left out of the search, so binding the same user name again, for
  // instance to change the password, is no clash. Asking first gives the game a readable refusal
  // where the UNIQUE column would fail the update.
  if (!request.db.Value("SELECT id FROM accounts WHERE user_name = ? AND id <> ?", {userName, userId}).IsNull()) {
    Refuse("USERNAME", "TAKEN");
  }
  request.db.Execute("UPDATE accounts SET user_name = ?, password_hash = ? WHERE id = ?",
                     {userName, request.PasswordHash(request.NonEmptyText(passwordAttribute)), userId});
  // Comes last, so that the device keeps its way in until the user name and password are in place.
  DetachDevice(request, userId);
}

// Tries the secret first, then an older device id, and creates a guest when neither finds an
// account.
Json DeviceAuthentication(Request& request) {
  if (!HasSecret(request)) Refuse("deviceSecret", "INVALID");
  std::string userId =
      request.db.Value("SELECT user_id FROM device_secrets WHERE secret_digest = ?", {SecretDigest(request)})
          .AsString();
  if (userId.empty()) userId = TakeOverDeviceIdAccount(request);
  if (userId.empty()) {
    // Reached by new guests alone, so returning devices are never held back. With a limit of 60 in
    // an hour, the 60th guest from an address passes and the 61st is refused.
    RequireAddressAllowance(request, AddressAttempt::NewGuest);
    NoteAddressAttempt(request, AddressAttempt::NewGuest);
    userId = CreateAccount(request, request.Name("displayName", MAX_DISPLAY_NAME_LENGTH));
    // Without this the next sign-in from the same device would not find the account and would make
    // another.
    GiveSecret(request, userId);
  }
  return OpenSession(request, userId);
}

Json Authentication(Request& request) {
  // The user name is proven before the search, so a sender learns whether an account exists only
  // for their own identity.
  const Json account =
      request.db.Row("SELECT id, password_hash FROM accounts WHERE user_name = ?", {ProvenUserName(request)});
  if (account.IsNull()) Refuse("DETAILS", "UNRECOGNISED");
  CheckPassword(request, Guarded::Account, account["id"].AsString(), request.Text("password"),
                account["password_hash"].AsString());
  // Must follow the password check, since it takes away the device's way into an account.
  DetachDevice(request, account["id"].AsString());
  return OpenSession(request, account["id"].AsString());
}

Json Registration(Request& request) {
  const std::string userId = CreateAccount(request, request.Name("displayName", MAX_DISPLAY_NAME_LENGTH));
  BindUserName(request, userId, "password");
  // No session is opened here; the token comes from a later sign-in.
  return Json::Object({{"userId", userId}});
}

Json ChangeUserDetails(Request& request) {
  // Each part is optional, and a request with neither changes nothing. A new user name needs its
  // provider token and a new password along with it.
  if (request.Has("userName")) BindUserName(request, request.userId, "newPassword");
  if (request.Has("displayName")) {
    request.db.Execute("UPDATE accounts SET display_name = ? WHERE id = ?",
                       {request.Name("displayName", MAX_DISPLAY_NAME_LENGTH), request.userId});
  }
  return {};
}

// An identity may be older than the cleaning of names.
std::string ProvidedName(const ProviderIdentity& identity) {
  const std::optional<std::string> name = CleanName(identity.name);
  // CleanName gives none for a marker text and an empty name when nothing visible is left; neither
  // can be shown to other players.
  if (!name || name->empty()) Refuse("accessToken", "INVALID");
  return *name;
}

Json FacebookConnect(Request& request) {
  const ProviderIdentity identity = RequireIdentity(request, "accessToken");
  // Any provider's token passes RequireIdentity, so a Google or Apple one has to be turned away
  // here.
  if (identity.provider != "facebook") Refuse("DETAILS", "NOTAUTHENTICATED");

  std::string userId = request.db.Value("SELECT id FROM accounts WHERE facebook_id = ?", {identity.id}).AsString();
  if (userId.empty()) {
    // An identity not yet linked joins the account of the signed-in player, or a new one when
    // nobody is signed in.
    userId = request.userId.empty() ? CreateAccount(request, ProvidedName(identity)) : request.userId;
    // No row changes when the account already has a Facebook identity, so a second one cannot
    // displace the first.
    if (request.db.Execute("UPDATE accounts SET facebook_id = ? WHERE id = ? AND facebook_id IS NULL",
                           {identity.id, userId}) == 0) {
      Refuse("ERROR", "ACCOUNT_ALREADY_LINKED");
    }
  } else if (!request.userId.empty() && request.userId != userId && !request.attributes["switchIfPossible"].AsBool()) {
    // The identity belongs to another account than the one signed in, and the game did not ask to
    // switch. Signed in as A with an identity linked to B, the sender enters B only with
    // switchIfPossible.
    Refuse("ERROR", "SWITCH_NOT_ALLOWED");
  }
  if (request.attributes["syncDisplayName"].AsBool()) {
    request.db.Execute("UPDATE accounts SET display_name = ? WHERE id = ?", {ProvidedName(identity), userId});
  }
  DetachDevice(request, userId);
  return OpenSession(request, userId);
}

}  // namespace

void AdoptDeviceSecret(Request& request) {
  // The session already proves the player, so this moves the device's link to the secret without a
  // new sign-in.
  if (request.userId.empty() || !HasSecret(request) || request.device["id"].AsString().size() < MIN_DEVICE_ID_LENGTH) {
    return;
  }
  // Asked first, so that a connection which has nothing to adopt stays a read.
  const Json opensByItsId = request.db.Value("SELECT 1 FROM accounts WHERE id = ? AND device_digest = ?",
                                             {request.userId, DeviceDigest(request)});
  // Also ends here when the device id belongs to some other account, which must not be touched on
  // this player's behalf.
  if (opensByItsId.IsNull()) return;
  request.db.Execute("UPDATE accounts SET device_digest = NULL WHERE id = ?", {request.userId});
  GiveSecret(request, request.userId);
}

void AddSignIn(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle(BackendRequests::DEVICE_AUTHENTICATION, DeviceAuthentication, Access::Anyone);
  catalogue.Handle(BackendRequests::AUTHENTICATION, Authentication, Access::Anyone, Effect::Hashes);
  catalogue.Handle(BackendRequests::REGISTRATION, Registration, Access::Anyone, Effect::Hashes);
  catalogue.Handle(BackendRequests::FACEBOOK_CONNECT, FacebookConnect, Access::Anyone);
  // Needs a signed-in player, because the handler writes to request.userId without checking it.
  catalogue.Handle(BackendRequests::CHANGE_USER_DETAILS, ChangeUserDetails, Access::Player, Effect::Hashes);
}

}  // namespace Quindle::Backend
