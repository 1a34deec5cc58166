#include "level/menus/menus_layout.h"

#include "core/popups/popup_manager.h"
#include "level/menus/animation_manager.h"
#include "level/menus/gui_events.h"
#include "level/menus/menu_pause_new.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// Lets the back key press a button.
class PressedByBack : public Component {
 public:
  void OnUpdate() override {
    if (!Input::BackDown() || PopupManager::Instance()->IsPopupOpenedOrOpening()) return;
    Input::ConsumeBack();
    GetNode().Get<Button>()->Click();
  }
};

Ref<Button> SwitchButton(Node& content, std::string_view name, float x, std::string_view icon) {
  const auto button = Kit::IconButton(content, name, Kit::Blue, {.at = {x, 190}, .size = {176, 184}}, icon);
  Kit::Picture(button, "Off", "level/off", {.size = {140, 140}})->GetNode().SetSiblingIndex(0).SetSortingOrder(-9);
  return button;
}

void PauseMenuLayout(Node& root) {
  const auto frame = Kit::PopupFrame(root, {.title = "strPauseTitle", .size = {860, 900}});
  auto& screen = root.Add<AnimationManager>();
  auto& menu = root.Add<MenuPauseNew>();
  root.Get<Animator>()->OnTrigger("CloseMenu", "Close");
  frame.motion->opened.Add(screen, &AnimationManager::OnFinished);
  frame.motion->closed.Add(menu, &MenuPauseNew::OnCloseAnimOver);
  frame.close->onClick.Add(menu, &MenuPauseNew::OnPauseClick);

  const auto sound = SwitchButton(*frame.content, "Sound", -220, "kit/sound");
  sound->onClick.Add(menu, &MenuPauseNew::OnSoundClick);
  menu.soundBtn = sound->GetNode();
  const auto music = SwitchButton(*frame.content, "Music", 0, "kit/music");
  music->onClick.Add(menu, &MenuPauseNew::OnMusicClick);
  menu.musicBtn = music->GetNode();
  Kit::IconButton(frame.content, "Questions", Kit::Blue, {.at = {220, 190}, .size = {176, 184}}, "kit/question")
      ->onClick.Add(menu, &MenuPauseNew::OnHelp);
  Kit::Button(frame.content, "Resume", Kit::Green, {.at = {0, -40}, .size = {616, 176}}, "strPauseResume")
      ->onClick.Add(menu, &MenuPauseNew::OnPauseClick);
  Kit::Button(frame.content, "Exit", Kit::Red, {.at = {0, -240}, .size = {616, 144}}, "strPauseExit")
      ->onClick.Add(menu, &MenuPauseNew::OnExitClick);
}

void HelpLayout(Node& root) {
  const auto frame = Kit::PopupFrame(root, {.title = "strLevelHelpTitle", .size = {960, 1480}});
  auto& screen = root.Add<AnimationManager>();
  root.Add<ClipPlayer>(Clip("Show").Alpha("", {{0, 1}}))
      .AddClip(Clip(AnimationManager::CLOSE_CLIP).Alpha("", {{0, 1}, {0.18f, 0}}));
  frame.motion->opened.Add(screen, &AnimationManager::OnFinished);
  Kit::Group(Kit::Group(frame.content, "Image", Kit::Fill(0, 40, 0, 200)), "PrefabRoot");

  // The kit's buttons click by themselves.
  const auto close = [&screen] { screen.CloseMenu2(true, false); };
  frame.close->onClick.Add(screen, close);
  frame.close->GetNode().Add<PressedByBack>();
  Kit::Button(frame.content, "GotIt", Kit::Green, {.at = {0, 115}, .anchor = Kit::Bottom}, "strLevelHelpClose")
      ->onClick.Add(screen, close);
}

}  // namespace

void MenusLayout(Node& canvasGlobal, LevelObjects& objects) {
  objects.menuPause = canvasGlobal.AddChild("MenuPause").SetActive(false);
  PauseMenuLayout(*objects.menuPause);
  objects.help = canvasGlobal.AddChild("Help").SetActive(false);
  HelpLayout(*objects.help);
}

void TapToReturnLayout(Node& canvas, GUIEvents& events) {
  const auto overlay = Kit::Group(canvas, "TapToReturn");
  overlay->SetActive(false).SetSorting(Layer::Flights, 200);
  auto& button = overlay->Add<Button>();
  button.squashes = false;
  button.onClick.Add(events, &GUIEvents::TapToReturnDelegate);
  overlay->Add<PressedByBack>();
  Kit::Pulse(Kit::Ribbon(overlay, "Hint", Kit::Red, {.at = {0, 130}, .size = {820, 170}, .anchor = Kit::Bottom},
                         "strTapToReturn"));
  events.tapToReturn = overlay;
}

}  // namespace Quindle
