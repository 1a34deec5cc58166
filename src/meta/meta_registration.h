// Makes the scene "mainui" and its popups known to this launch.
#pragma once

namespace Quindle {

void RegisterMeta();

}  // namespace Quindle
