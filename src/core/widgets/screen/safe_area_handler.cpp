/*
 * Turns the safe area from pixels into anchors, so the node covers that share of its parent.
 * Refresh does so only if the area differs from the one applied last.
 */
#include "core/widgets/screen/safe_area_handler.h"

#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/data/build_settings.h"
#include "platform/render/screen.h"

namespace Quindle {

namespace {

// As fractions of the screen: portrait, then landscape.
constexpr Rect NSA_iPhoneX[] = {{{0, 0.04187192f}, {1, 0.94581282f}}, {{0.054187194f, 0.056f}, {0.94581283f, 1}}};

}  // namespace

// One value shared by all handlers.
SafeAreaHandler::SimDevice& SafeAreaHandler::Sim() { return PerLaunch<SimDevice>(); }

void SafeAreaHandler::Refresh() {
  if (const Rect area = GetSafeArea(); area != LastSafeArea) ApplySafeArea(area);
}

Rect SafeAreaHandler::GetSafeArea() {
  if (Sim() == SimDevice::None || !BuildSettings::Instance().development) return Screen::SafeArea();
  // On a portrait screen 2000 pixels high, the area runs from about 84 to 1892.
  const Rect& share = NSA_iPhoneX[Screen::Aspect() < 1 ? 0 : 1];
  return {share.min * Screen::Size(), share.max * Screen::Size()};
}

void SafeAreaHandler::ApplySafeArea(Rect area) {
  // Stored before the axes are widened, because Refresh compares it with the unwidened area.
  LastSafeArea = area;
  const Vec2 screen = Screen::Size();
  // An axis that doesn't conform gets the whole extent of the screen.
  if (!ConformX) area = {{0, area.min.y}, {screen.x, area.max.y}};
  if (!ConformY) area = {{area.min.x, 0}, {area.max.x, screen.y}};
  GetNode().SetAnchors(area.min / screen, area.max / screen);
  Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", GetNode().Name(),
            area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y);
}

}  // namespace Quindle
