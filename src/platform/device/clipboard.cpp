/*
 * Reads and writes SDL's clipboard once SDL's video part is initialised, and otherwise a text held
 * for the launch. Both functions ask `HasDesktop` at each call, and nothing is carried from one
 * clipboard to the other.
 */
#include "platform/device/clipboard.h"

#include <SDL.h>

#include <memory>

#include "platform/base/launch.h"

namespace Quindle {
namespace {

struct OwnClipboard {
  std::string text;
};

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::Text() {
  if (!HasDesktop()) return PerLaunch<OwnClipboard>().text;
  // SDL hands over memory that must be released with `SDL_free`, not `delete`.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(std::string_view text) {
  if (!HasDesktop()) {
    PerLaunch<OwnClipboard>().text = text;
  } else {
    SDL_SetClipboardText(std::string(text).c_str());
  }
}

}  // namespace Quindle
