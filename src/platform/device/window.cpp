/*
 * Opens the game's window through SDL and drives the game from it. Run loops: it hands the waiting
 * SDL events to State, refits the picture to the window, calls the caller's step, draws, and
 * sleeps out the rest of the frame. State owns SDL's video, the window and the renderer, and
 * passes pause, focus, low memory and quit on to the Engine. The mapping that Fit computes turns
 * pointer positions into screen pixels for FeedInput, so Fit has to run before events are
 * translated; the constructor sees to the first time.
 */
#include "platform/device/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/data/files.h"
#include "platform/device/content_folder.h"
#include "platform/device/display.h"
#include "platform/device/window_input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"

namespace Quindle {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float WIDEST = 3.f / 4;
constexpr float NARROWEST = 9.f / 22;
constexpr float USUAL = 9.f / 16;
constexpr int SIGNAL_CHECK_MILLISECONDS = 1000;
// A little under a frame at 60 Hz, so that it only limits where the display does not.
constexpr std::chrono::microseconds SHORTEST_FRAME(16'000);

// The game's rate can lengthen a frame but not shorten it: 30 gives 33,333 microseconds, while 120
// would give 8,333 and is raised to 16,000. No rate, zero or a negative one also gives 16,000, and
// the test keeps zero out of the division.
std::chrono::microseconds FrameLength() {
  const int rate = Display::Instance().targetFrameRate.value_or(0);
  return rate > 0 ? std::max(SHORTEST_FRAME, std::chrono::microseconds(1'000'000 / rate)) : SHORTEST_FRAME;
}

// The cursor pointer doubles as the state: non-null means busy is showing. Run can therefore call
// Show every frame, and SDL is touched only on a change. If SDL cannot make the cursor the pointer
// stays null, and the next busy frame tries again.
class BusyCursor {
 public:
  void Show(bool busy) {
    if (busy == (m_cursor != nullptr)) return;
    // Freeing the current cursor brings the usual one back.
    m_cursor.reset(busy ? SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW) : nullptr);
    if (m_cursor) SDL_SetCursor(m_cursor.get());
  }

 private:
  std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> m_cursor{nullptr, SDL_FreeCursor};
};

// Keeps SDL's video running for as long as it lives.
struct Video {
  Video() {
    // Left to itself SDL would settle for a driver that shows nothing.
    const char* drivers = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // Default priority lets SDL_VIDEODRIVER in the environment win over this list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
  }
  // SDL counts the starts of a subsystem, so ending one Video leaves another one's display
  // running.
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// On a usable area of 1920 x 1080 the height is the smaller of 972 and 3413, which gives 547 x
// 972. The second bound matters on a tall, narrow desktop, where the width runs out first. The
// preset rectangle stands in when SDL cannot tell the bounds.
Vec2 FittingSize() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float height = std::min(usable.h * 0.9f, usable.w / USUAL);
  return glm::round(Vec2(height * USUAL, height));
}

// SDL reports failure with null, so this throws before anything takes ownership, while
// SDL_GetError still holds the reason.
template <class T>
SdlPointer<T> Checked(T* made) {
  if (!made) throw std::runtime_error(fmt::format("cannot open a window ({})", SDL_GetError()));
  return SdlPointer<T>(made);
}

SdlPointer<SDL_Window> CreateWindow(const Window::Options& options) {
  const Vec2 size = options.size.value_or(FittingSize());
  return Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

void SetIcon(SDL_Window& window) {
  const auto icon = Bitmap::Decode(ReadWholeFile(ContentFile("icon.png")).value_or(""));
  // SDL copies the surface's pixels, so the bitmap and the surface may go at the end of this
  // function.
  if (icon) SDL_SetWindowIcon(&window, SurfaceOver(*icon).get());
}

}  // namespace

struct Window::State {
  State(Engine& engine, const Options& options)
      : engine(engine),
        window(CreateWindow(options)),
        renderer(Checked(SDL_CreateRenderer(window.get(), -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0))) {
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    SetIcon(*window);
    Fit();
  }

  // Finds the largest picture within the allowed shapes and centres it. A 1600 x 900 window gives
  // 675 x 900 with side margins of 462; a 900 x 2400 one gives 900 x 2200 with 100 above and
  // below. The floor of 2 keeps the sizes and the divisor above zero.
  void Fit() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(renderer.Sdl(), &pixels.x, &pixels.y);
    const Vec2 whole = glm::max(Vec2(pixels), Vec2(2));
    const Vec2 size = glm::round(glm::min(whole, Vec2(whole.y * WIDEST, whole.x / NARROWEST)));
    // Events come in window points but the renderer works in pixels; on a high-density display one
    // point may be two pixels.
    const Vec2 density = whole / glm::max(Vec2(points), Vec2(2));
    margin = glm::floor((whole - size) / 2.f);
    // Flips the vertical axis, as SDL counts down from the top and Input up from the bottom. In
    // the 900 x 2400 case at density 1, an event at y 100 maps to 2200, the picture's top, and one
    // at 2300 maps to 0.
    windowToScreen = {{density.x, 0}, {0, -density.y}, {-margin.x, margin.y + size.y}};
    // Fit runs every frame, so Screen is told only of a real change.
    if (size != Screen::Size()) Screen::SetSize(size);
  }

  // Several window events lead here, and some repeat the present state. Comparing with the old
  // value makes pauses and resumes alternate, for the Engine and the audio alike.
  void SetMinimised(bool value) {
    if (std::exchange(minimised, value) == value) return;
    engine.SendPause(minimised);
    Audio::Instance().SetPaused(minimised);
  }

  // The window counts as focused from the start, so a first focus event after opening sends
  // nothing.
  void SetFocused(bool value) {
    if (std::exchange(focused, value) != value) engine.SendFocus(focused);
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
      default: break;
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: Engine::RequestQuit(); break;
      case SDL_WINDOWEVENT: Handle(event.window); break;
      // Low memory tells the game first, then falls through to free the textures as well. After a
      // device reset the textures have to be made again, so they are dropped too.
      case SDL_APP_LOWMEMORY: engine.SendLowMemory(); [[fallthrough]];
      case SDL_RENDER_DEVICE_RESET: renderer.DropTextures(); break;
      default: FeedInput(event, windowToScreen); break;
    }
  }

  Engine& engine;
  // The order of these members matters: video must be running before the window is made, and the
  // renderer needs the window. Destruction runs in reverse, so video ends last.
  Video video;
  SdlPointer<SDL_Window> window;
  Renderer renderer;
  DrawList list;
  Vec2 margin{0};
  Affine windowToScreen;
  bool minimised = false;
  bool focused = true;
};

Window::Window(Engine& engine, const Options& options) : m_state(std::make_unique<State>(engine, options)) {}

void Window::RequireDisplay() { const Video video; }

Window::~Window() = default;

void Window::Run(const std::function<void(double)>& step) {
  BusyCursor cursor;
  auto lastFrame = SteadyClock::now();
  while (!Engine::QuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) m_state->Handle(event);
    if (m_state->minimised) {
      // Until something happens to the window. A signal to end need not wake this thread, so it looks now and then.
      SDL_WaitEventTimeout(nullptr, SIGNAL_CHECK_MILLISECONDS);
      // Restarts the clock, or the first step after the window returns would be given the time
      // spent minimised.
      lastFrame = SteadyClock::now();
      continue;
    }
    m_state->Fit();
    const auto now = SteadyClock::now();
    // Measures from the start of one frame to the start of the next, so the sleep and the drawing
    // are included.
    step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    cursor.Show(Display::Instance().busy);
    Draw();
    // Counted from the frame's start, so time already spent in the step, the drawing or waiting
    // for the display is not slept again.
    std::this_thread::sleep_until(now + FrameLength());
  }
  m_state->engine.SendQuit();
}

int Window::Draw() {
  m_state->list.Record();
  m_state->renderer.Draw(m_state->list, m_state->margin);
  SDL_RenderPresent(m_state->renderer.Sdl());
  return static_cast<int>(m_state->list.batches.size());
}

std::size_t Window::TextureBytes() const { return m_state->renderer.TextureBytes(); }

}  // namespace Quindle
