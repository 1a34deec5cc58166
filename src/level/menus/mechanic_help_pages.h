// The help pages from help002 on, each of which pictures one mechanic. Level texts name them by number, so new ones
// are added at the end.
#pragma once

namespace Quindle {

void RegisterMechanicHelpPages();

}  // namespace Quindle
