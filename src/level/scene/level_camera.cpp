/*
 * Fits the camera to the screen, in one of two modes told apart by m_framedFor. The play screen
 * needs just a size from a table; the level measures the room left by the HUD and zooms out until
 * the board fits in it. Update repeats the level's framing when the screen size differs from the
 * one last framed for.
 */
#include "level/scene/level_camera.h"

#include <algorithm>

#include "level/level_manager.h"
#include "level/scene/scene_components.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/layout.h"

namespace Quindle {
namespace {

// The outline and a little air, in world units.
constexpr float BOARD_MARGIN = 0.6f;
constexpr float COLLECTOR_ARROWS_HEIGHT = 0.7f;

float Ratio() { return ScreenRatio(Screen::Size().x, Screen::Size().y); }

Rect BoardAtRest(const LevelManager& level) {
  const Vec2 pitch(level.squareWidth, level.squareHeight);
  const Vec2 cells(level.LC->maxCols, level.LC->maxRows);
  // The rest position is the first cell's centre, and rows run downwards. On a 9 by 9 board with a
  // pitch of 1, the centre lies 4 to the right and 4 below.
  const Vec2 center = level.FieldRestPosition() + (cells - 1.f) * pitch * Vec2(0.5f, -0.5f);
  Rect board = Rect::Around(center, cells * pitch + BOARD_MARGIN);
  if (level.HasIngredientTarget()) board.min.y -= COLLECTOR_ARROWS_HEIGHT;
  return board;
}

}  // namespace

void LevelCamera::FramePlayScreen() {
  // Zero stops Update from framing the level while the play screen shows.
  m_framedFor = {};
  Camera& camera = *m_level.objects.camera;
  // The size must come before the position, which MapCamera limits by it.
  camera.orthographicSize = PlayScreenCameraSize(Ratio());
  camera.GetNode().Get<MapCamera>()->SetPosition({0, camera.GetNode().Position().y});
}

void LevelCamera::FrameLevel() {
  m_framedFor = Screen::Size();
  // The rectangles read below are right only once the layout has settled.
  LayoutElement::SettleAll();
  // The canvas follows the camera, so the room is the same share of whatever view is chosen.
  const Node& area = *m_level.objects.boardArea;
  const Rect canvas = m_level.objects.Level->Child("Canvas").WorldRect();
  const Vec2 roomSize = area.WorldRect().Size() / canvas.Size().y;
  const Vec2 roomCenter = (area.WorldRect().Center() - canvas.Center()) / canvas.Size().y;

  const Rect board = BoardAtRest(m_level);
  const Vec2 needed = board.Size() / roomSize;
  // Takes the largest of three heights. A board 9.6 wide in a room of half a view height needs
  // 19.2, which beats twice a table size of 8.3, so the orthographic size, half the view, becomes
  // 9.6.
  const float viewHeight = std::max({2 * LevelCameraSize(Ratio(), apAspectOrthoSizePairs), needed.x, needed.y});
  Camera& camera = *m_level.objects.camera;
  camera.orthographicSize = viewHeight / 2;
  // A room above the canvas's centre moves the camera down by that much, which brings the board up
  // into it.
  camera.GetNode().SetPosition(mainCamInitPos + board.Center() - roomCenter * viewHeight);
}

void LevelCamera::Update() {
  if (m_framedFor != Vec2(0) && m_framedFor != Screen::Size()) FrameLevel();
}

}  // namespace Quindle
