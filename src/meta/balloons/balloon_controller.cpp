/*
 * Moves one balloon upwards and ends it in one of two ways: it passes the ceiling, or a tap swaps
 * the whole balloon for its scraps. Both lead to DestroyMe, which hands the node to the game
 * controller, so the controller must be set before either happens.
 */
#include "meta/balloons/balloon_controller.h"

#include <algorithm>
#include <array>

#include "core/sound/sound_base.h"
#include "meta/balloons/balloon_game_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/base/frame_time.h"
#include "platform/base/random.h"
#include "platform/data/format.h"
#include "platform/ui/image.h"

namespace Quindle {
namespace {

constexpr std::array COLORS{Color::Hex(0xFF0000), Color::Hex(0x05A1FF), Color::Hex(0x00FF00), Color::Hex(0xFFEB04)};
constexpr float CEILING = 2250;
// On a tall screen the ceiling is in view.
constexpr float FADE_HEIGHT = 120;
constexpr float BURST_SECONDS = 1.2f;

}  // namespace

void BalloonController::SetBalloonGameControllerObj(BalloonGameController& controller) { m_controller = controller; }

void BalloonController::OnCreate() {
  debrisObj->SetActive(false);
  balloonImg->color = COLORS[Random::Visual().Range(0, static_cast<int>(COLORS.size()))];
  GetNode().SetLocalScale(Random::Range(1.f, 1.1f));
}

void BalloonController::OnUpdate() {
  Node& node = GetNode();
  const Vec2 position = node.AnchoredPosition() + Vec2(0, velocity * Time::Delta());
  // The last 120 units fade it out: at a height of 2190 it is half transparent.
  node.SetAnchoredPosition(position).SetAlpha(std::clamp((CEILING - position.y) / FADE_HEIGHT, 0.f, 1.f));
  // A tapped balloon has velocity 0, below the minimum, so it stays where it burst.
  if (velocity > minVelocity) velocity = std::max(minVelocity, velocity - drag * Time::Delta());
  if (position.y > CEILING) DestroyMe();
}

void BalloonController::TapDelegate() {
  velocity = 0;
  balloonObj->SetActive(false);
  debrisObj->SetActive(true);
  for (Image* scrap : debrisObj->GetAllInChildren<Image>()) scrap->color = balloonImg->color;
  // The upper bound is not drawn, which leaves the clips 1 to 3 that BalloonLayout adds.
  debrisAnimation->Play(Format("balloon_deb{0}", Random::Visual().Range(1, 4)));
  CallLater(BURST_SECONDS, [this] { DestroyMe(); });
  m_controller->BalloonPopped(GetNode());
  SoundBase::PlayOneShot(SoundBase::Clips().BalloonPop);
}

void BalloonController::DestroyMe() {
  // A node already on its way out is not handed over twice.
  if (!GetNode().Doomed()) m_controller->DestroyBalloon(GetNode());
}

}  // namespace Quindle
