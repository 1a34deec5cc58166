// What the account announces to the folders above it. One for each launch, so that a topic can subscribe when it is
// registered, before the first scene exists.
#pragma once

#include "platform/base/event.h"
#include "platform/base/launch.h"

namespace Quindle {

class Json;

struct AccountEvents {
  static AccountEvents& Instance() { return PerLaunch<AccountEvents>(); }

  // With the backend's list of news records, after every sign-in.
  Event<const Json&> NewsReceived;
  // The news or the gifted lives have been replaced: inbox badges are out of date.
  Event<> InboxChanged;
  // With the chat record of a pushed team-chat message, in every scene.
  Event<const Json&> TeamChatMessageReceived;
  // Once a second of game time.
  Event<> ActiveSecondPassed;
  // The player is about to change. For managers that are no components and so cannot be an `IRefreshData`.
  Event<> LocalPlayerReset;
};

}  // namespace Quindle
