/*
 * Keeps one screen shape for all instances, computed by the first call of SetScreenScaleType and
 * reused after that. Until then ScreenScaleType gives None and ExtraHeight gives 0.
 */
#include "core/widgets/screen/universal_ui_system.h"

#include <algorithm>

#include "platform/base/launch.h"
#include "platform/render/screen.h"

namespace Quindle {

namespace {

constexpr float REFERENCE_RATIO = 1.7777778f;
constexpr float TALLEST_RATIO = 2.11f;

struct ScreenShape {
  UniversalUISystem::eScreenScaleType type = UniversalUISystem::eScreenScaleType::None;
  float extraHeight = 0;
};

}  // namespace

void UniversalUISystem::SetScreenScaleType() {
  auto& shape = PerLaunch<ScreenShape>();
  if (shape.type != eScreenScaleType::None) return;
  const Vec2 screen = Screen::Size();
  // A screen of 1080 x 2400 has the ratio 2.22, so it is WidthPerfect, and its extra height is
  // 2400 - 2278.8 = 121.2.
  shape.type = screen.y / screen.x > REFERENCE_RATIO ? eScreenScaleType::WidthPerfect : eScreenScaleType::HeightPerfect;
  shape.extraHeight = std::max(0.f, screen.y - TALLEST_RATIO * screen.x);
}

UniversalUISystem::eScreenScaleType UniversalUISystem::ScreenScaleType() { return PerLaunch<ScreenShape>().type; }

float UniversalUISystem::ExtraHeight() { return PerLaunch<ScreenShape>().extraHeight; }

void UniversalUISystem::OnCreate() {
  if (setOnAwake) Apply();
}

void UniversalUISystem::OnStart() {
  if (!setOnAwake) Apply();
}

void UniversalUISystem::Apply() {
  SetScreenScaleType();
  // Only the top edge comes down, by 60.6 in that example. Each Apply lowers it again.
  if (parentP) parentP->SetOffsets(parentP->OffsetMin(), parentP->OffsetMax() - Vec2(0, ExtraHeight() / 2));
}

}  // namespace Quindle
