/*
 * Translates SDL events into calls of Input's Feed functions, which only queue them; the game sees
 * them once Input::BeginFrame takes them. Pointer positions go through the window's mapping first,
 * and keys are sorted into the back key, editing commands and typed text.
 */
#include "platform/device/window_input.h"

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace Quindle {
namespace {

std::optional<Input::EditKey> EditKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return Input::EditKey::Backspace;
    case SDLK_DELETE: return Input::EditKey::Delete;
    case SDLK_LEFT: return Input::EditKey::Left;
    case SDLK_RIGHT: return Input::EditKey::Right;
    case SDLK_HOME: return Input::EditKey::Home;
    case SDLK_END: return Input::EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::EditKey::Enter;
    default: return {};
  }
}

std::optional<Input::EditKey> ControlKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_a: return Input::EditKey::SelectAll;
    case SDLK_c: return Input::EditKey::Copy;
    case SDLK_x: return Input::EditKey::Cut;
    case SDLK_v: return Input::EditKey::Paste;
    default: return {};
  }
}

// Ctrl with A, C, X or V is tried first, and any other key falls through to the editing keys, so
// Ctrl+Left still moves the caret as Left does. Plain letters match neither, because their text
// arrives separately as SDL_TEXTINPUT.
void FeedKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  const SDL_Keycode key = event.keysym.sym;
  const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    // Back needs both its down and its up, without the repeats of a held key. Editing keys act on
    // down alone and keep their repeats, so holding Backspace goes on deleting.
    if (!event.repeat) Input::FeedBack(down);
  } else if (const auto controlKey = ControlKeyOf(key); controlKey && control && down) {
    Input::FeedKeystroke({.key = *controlKey});
  } else if (const auto editKey = EditKeyOf(key); editKey && down) {
    Input::FeedKeystroke({.key = *editKey, .extend = (event.keysym.mod & KMOD_SHIFT) != 0});
  }
}

}  // namespace

void FeedInput(const SDL_Event& event, const Affine& windowToScreen) {
  switch (event.type) {
    case SDL_MOUSEMOTION: Input::FeedPointerMove(windowToScreen.Point(Vec2(event.motion.x, event.motion.y))); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::FeedPointerButton(windowToScreen.Point(Vec2(event.button.x, event.button.y)),
                               event.button.state == SDL_PRESSED);
      break;
    // The precise value may be a fraction of a notch on a smooth wheel or touchpad.
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedKeystroke({event.text.text}); break;
    default: break;
  }
}

}  // namespace Quindle
