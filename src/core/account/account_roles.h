// What the folders below `social` need of the sign-in providers. `AuthenticationManager` takes the role.
#pragma once

namespace Quindle {

class ISocialSignIn {
 public:
  virtual bool IsFacebookLoggedIn() const = 0;
  // Logs in to Facebook, connects or switches the backend account, resets the local player and reloads "splash".
  virtual void ConnectFacebook() = 0;
  // Tells the social network the backend's user id.
  virtual void SetUserProperties() = 0;

 protected:
  ~ISocialSignIn() = default;
};

}  // namespace Quindle
