// The templates of the shared dialogs.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

// Each layout adds its own popup component to the root it receives. Dialogs::Register passes them
// as templates, so they all keep this one signature.
void OneActionButtonLayout(Node& root);
void OneButtonImageLayout(Node& root);
void ConfirmationLayout(Node& root);
void QuitConfirmationLayout(Node& root);
void NoInternetLayout(Node& root);
void RateAppLayout(Node& root);
void AppUpdateLayout(Node& root);
void GetUserNameLayout(Node& root);
void CoreLoopLayout(Node& root);
void IndefiniteLoadingLayout(Node& root);
void LangLayout(Node& root);

}  // namespace Quindle
