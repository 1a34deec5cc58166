// The pages that a level can name as its help. Each is a template that fills the help screen's 888 x 1108 pixels.
#pragma once

namespace Quindle {

inline constexpr char HELP_PAGES[] = "Prefabs/Help/";
inline constexpr char DEFAULT_HELP_PAGE[] = "Prefabs/Help/help001";

void RegisterHelpPages();

}  // namespace Quindle
