// What the kit needs from the game above it. One for each launch; the game sets both at start-up.
#pragma once

#include <functional>
#include <string>

namespace Quindle {
class Text;
}

namespace Quindle::Kit {

struct Hooks {
  static Hooks& Instance();

  // Makes a text show a text id in the player's language; it may be called again for the same text.
  // While it is unset the id itself is shown.
  std::function<void(Text&, const std::string& textId)> bindText;

  // Called when the player taps a button, tab or switch of the kit, before its listeners.
  std::function<void()> playClick;
};

}  // namespace Quindle::Kit
