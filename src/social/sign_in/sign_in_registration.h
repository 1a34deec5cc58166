#pragma once

namespace Quindle {

// The cloud-save popup, the logout confirmation and the Facebook connect panel.
void RegisterSignIn();

}  // namespace Quindle
