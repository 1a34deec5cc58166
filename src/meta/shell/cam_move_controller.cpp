/*
 * Each fixed step works out a position nearer to the shell's x, and OnLateUpdate applies it. The
 * share is smoothstep(0, 1, 0.4) = 0.16 * 2.2 = 0.352 of the remaining distance. Without a shell
 * the last target stays.
 */
#include "meta/shell/cam_move_controller.h"

#include "meta/shell/main_ui.h"

namespace Quindle {

void CamMoveController::OnFixedStep() {
  if (const MainUI* shell = MainUI::Instance()) xValue = shell->CamXValue();
  const Vec2 position = GetNode().Position();
  cameraPosition = {Lerp(position.x, xValue, glm::smoothstep(0.f, 1.f, 0.4f)), position.y};
}

}  // namespace Quindle
