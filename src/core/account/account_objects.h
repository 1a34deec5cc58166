// The account's share of the first scene.
#pragma once

namespace Quindle {

// Makes the kept-alive `ServerTime`, `OfflineGSManager` with its progress-choice dialog, and `GSManager`. The save
// store must exist by the time they start.
void CreateAccountObjects();

}  // namespace Quindle
