/*
 * Gives every caller in a launch the same Hooks object.
 */
#include "platform/kit/hooks.h"

#include "platform/base/launch.h"

namespace Quindle::Kit {

Hooks& Hooks::Instance() { return PerLaunch<Hooks>(); }

}  // namespace Quindle::Kit
