/*
 * Keeps the launch's enabled cameras in the order they were enabled and derives the view and both
 * coordinate conversions from the one that wins.
 */
#include "platform/render/camera.h"

#include "platform/base/launch.h"
#include "platform/render/screen.h"

namespace Quindle {
namespace {

struct Cameras {
  std::vector<Camera*> enabled;
};

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : PerLaunch<Cameras>().enabled) {
    // `>=` lets the later camera win a tie: of priorities 1, 2, 2 the third is taken.
    if (!main || camera->priority >= main->priority) main = camera;
  }
  return main;
}

Rect Camera::View() {
  const Camera* camera = Main();
  const float height = 2 * (camera ? camera->orthographicSize : DEFAULT_SIZE);
  return Rect::Around(camera ? camera->GetNode().Position() : Vec2(0), {height * Screen::Aspect(), height});
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) { return View().At(pixels / Screen::Size()); }

// The view's lower edge maps to 0, so y grows upwards here, while the draw list counts pixels from
// the top.
Vec2 Camera::WorldToScreen(Vec2 world) {
  const Rect view = View();
  return (world - view.min) / view.Size() * Screen::Size();
}

void Camera::OnEnable() { PerLaunch<Cameras>().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(PerLaunch<Cameras>().enabled, this); }

}  // namespace Quindle
