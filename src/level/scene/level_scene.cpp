/*
 * Assembles the level scene from code and records its parts in the LevelManager's objects, through
 * which the layouts also find each other's nodes. The manager therefore comes first, then the
 * camera, the play screen, the level itself and the canvas for menus and popups. Several steps
 * read what an earlier one stored, so their order matters. The level starts hidden, with the play
 * screen in its place.
 */
#include "level/scene/level_scene.h"

#include "core/popups/popup_manager.h"
#include "level/ads/free_booster_ad_panel.h"
#include "level/booster_panel/booster_panel.h"
#include "level/hud/banners_layout.h"
#include "level/hud/hud_layout.h"
#include "level/level_manager.h"
#include "level/menus/gui_events.h"
#include "level/menus/menus_layout.h"
#include "level/popups/level_reward_popup.h"
#include "level/scene/scene_components.h"
#include "level/tutorial/ap_ftue_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Quindle {
namespace {

Node& AddCanvas(Node* parent, std::string name, Layer layer, int order = 0) {
  Node& node = Node::Create(std::move(name), parent).SetSorting(layer, order);
  node.Add<Canvas>();
  return node;
}

// A glimmer on one side or the other, so that two plays in a row do not look the same.
void AddDecorations(Node& canvas) {
  // ActivateOneOf chooses from this list in its OnCreate, so the list must be full by then.
  auto& oneOf = canvas.Add<ActivateOneOf>();
  for (const float x : {-330.f, 330.f}) {
    oneOf.list.push_back(
        Kit::Twinkles(canvas, "Twinkles", {.at = {x, 480}, .size = {420, 320}, .anchor = Kit::Bottom}));
  }
}

Ref<Image> AddBackground(Node& canvas) {
  const auto picture = Kit::Background(canvas, "Background", "Images/episodes/bg_1/pets_bg");
  // The path above is the default picture; this component replaces it when enabled, if the meta
  // screens handed one over.
  picture->GetNode().Add<Background>().img = picture;
  // The board stands out against a darker world.
  Kit::Group(canvas, "Shade")->Add<Image>(Color::Hex(0x14205c, 0.22f));
  return picture;
}

void AddLevelRoot(LevelManager& level) {
  LevelObjects& objects = level.objects;
  objects.Level = Node::Create("Level").SetActive(false);
  Node& backdrop = AddCanvas(objects.Level, "Backdrop", Layer::Background);
  objects.imgBackground = AddBackground(backdrop);
  AddDecorations(backdrop);

  // Shakes move the grid, and the intro the field.
  Node& grid = objects.Level->AddChild("Grid");
  // Grid and field each have a player of their own, so a shake and the intro can move different
  // nodes without overwriting each other.
  grid.Add<ClipPlayer>();
  level.GameField = grid.AddChild("GameField");
  level.GameField->Add<ClipPlayer>();

  Node& canvas = AddCanvas(objects.Level, "Canvas", Layer::Hud);
  // Made before the HUD and the tap-to-return layer, which both take it.
  auto& events = canvas.Add<GUIEvents>();
  Node& panel = *Kit::SafeGroup(canvas, "Panel");
  // Must precede the booster and ad panels below, which are built into nodes that it stores in
  // `objects`.
  HudLayout(panel, events, objects);
  BoosterPanelLayout(objects);
  FreeBoosterAdPanelLayout(*objects.adPanel);
  APFtueLayout(*Kit::Group(panel, "LevelTutorial"));
  BannersLayout(panel, objects);
  TapToReturnLayout(canvas, events);
  // Read after HudLayout for the same reason; earlier, the handle would still be empty.
  level.targetsRoot = objects.goalTiles;
}

void AddGlobalCanvas(LevelObjects& objects) {
  // Below the popups proper, which can open over a menu.
  Node& canvas = AddCanvas(nullptr, "CanvasGlobal", Layer::Popups, -10);
  GoalsBannerLayout(canvas, objects);
  MenusLayout(canvas, objects);
  objects.rewardPopup = LevelRewardPopupLayout(canvas.AddChild("MetaRewardPopup").SetActive(false));
  // The order of 0 lifts the popups above this canvas's -10. InitScript knows this child by its
  // name and leaves it showing, so the two names must stay the same.
  PopupManager::AddToScene(Kit::Group(canvas, "PopupManager")->SetSortingOrder(0), PopupScenes::Level);
}

}  // namespace

void BuildLevelScene() {
  auto& level = Node::Create("LevelManager").Add<LevelManager>();
  Node& camera = Node::Create("Main Camera");
  // MapCamera reads the Camera on its own node, so the two belong together.
  level.objects.camera = camera.Add<Camera>();
  camera.Add<MapCamera>();

  // Stays active while the level root starts inactive, so that exactly one of the two shows.
  level.objects.PlayScreen = AddCanvas(nullptr, "PlayScreen", Layer::Background);
  AddBackground(*level.objects.PlayScreen);
  AddLevelRoot(level);
  AddGlobalCanvas(level.objects);
  // Comes last because its OnCreate looks up the global canvas by name and hides the screens on
  // it.
  Node::Create("InitScript").Add<InitScript>();
}

}  // namespace Quindle
