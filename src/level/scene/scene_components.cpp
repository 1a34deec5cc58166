/*
 * Sets up the scene's starting state and keeps the camera in its box. The components work apart
 * from each other and act when created, enabled or called.
 */
#include "level/scene/scene_components.h"

#include "core/player/meta_ingame_data_bridge.h"
#include "core/sound/sound_base.h"
#include "platform/base/random.h"
#include "platform/data/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/image.h"

namespace Quindle {

void InitScript::OnCreate() {
  TakeOverInstance();
  SoundBase::SetVolume(Prefs::GetFloat("Sound"));
  for (Node* screen : Node::FindActive("CanvasGlobal")->Children()) {
    // The popup manager must stay active, since popups open under it.
    if (screen->Name() != "PopupManager") screen->SetActive(false);
  }
}

void Background::OnEnable() {
  // With no picture handed over, the image keeps the one from its layout.
  if (const Sprite& picture = MetaIngameDataBridge::Instance().InGameBG) img->sprite = picture;
}

void ActivateOneOf::OnCreate() {
  const int chosen = Random::Visual().Range(0, static_cast<int>(list.size()));
  for (int i = 0; i < std::ssize(list); ++i) list[i]->SetActive(i == chosen);
}

void MapCamera::SetPosition(Vec2 position) {
  // Half the view in world units. At size 5 and aspect 0.5 it is 2.5 by 5, so in the default box
  // of 40 the centre stays within 17.5 sideways and 15 up or down.
  const Vec2 half = GetNode().Get<Camera>()->orthographicSize * Vec2(Screen::Aspect(), 1);
  GetNode().SetPosition(glm::min(glm::max(position, Bounds.min + half), Bounds.max - half));
}

}  // namespace Quindle
