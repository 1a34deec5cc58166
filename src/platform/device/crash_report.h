// What the process says on standard error if it crashes: a few facts about the player that help to find the cause.
// Nothing is sent anywhere.
#pragma once

#include <string>

namespace Quindle::CrashReport {

// For the game's main(); tests leave crashes to the sanitizers.
void Install();
void SetUserMetadata(const std::string& key, std::string value);

}  // namespace Quindle::CrashReport
