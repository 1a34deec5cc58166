/*
 * Reads hidden objects from the level text, puts their pictures under the cells, and reveals each
 * once the last layer over it is gone. The order is load, create, then check: loading only notes
 * the template and footprint, while creating finds the cells and makes the picture that a reveal
 * needs. Layers are counted afresh from the cells each time, so no count has to be kept in step
 * with the board.
 */
#include "board/hidden/hidden_object_manager.h"

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/layout/depths.h"
#include "board/level_view.h"
#include "board/model/level_text.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {

const std::vector<HiddenObjectPrefab>& HiddenObjectPrefabs() {
  static const std::vector<HiddenObjectPrefab> prefabs{
      {1, 2, "board/hidden/bone_upright"}, {2, 1, "board/hidden/bone_flat"}, {2, 2, "board/hidden/beach_ball"},
      {2, 3, "board/hidden/teddy"},        {3, 2, "board/hidden/toy_fish"},
  };
  return prefabs;
}

void HiddenObjectManager::LoadHiddenObjects(std::string_view strHiddenObjects) {
  hiddenObjects.clear();
  const std::string_view text = LevelText::Trim(strHiddenObjects);
  if (text.empty()) return;
  try {
    // An entry is two numbers for the position and one for the template: [0,0,1] puts template 1,
    // which spans 2 columns and 1 row, at 0,0.
    ReadEntries(text, 3, [this](const std::vector<int>& entry) {
      const HiddenObjectPrefab& prefab = TemplateAt(HiddenObjectPrefabs(), entry[2]);
      hiddenObjects.emplace_back(prefab, Footprint(entry[0], entry[1], prefab.colSpan, prefab.rowSpan));
    });
  } catch (const LevelFormatError& error) {
    // The error is logged and goes no further. Objects added before it stay in the list.
    Log::Error("Invalid HiddenObject format: {0}. Expected for e.g.: [0,0,0] [0,0,1]\n{1}", text, error.what());
  }
}

void HiddenObjectManager::CreateHiddenObjects() {
  for (HiddenObject& object : hiddenObjects) object.CreateInstance();
}

bool HiddenObjectManager::CheckIfHiddenObjectsRevealed() {
  bool revealed = false;
  // The |= calls CheckIfRevealed on every object; a short-circuiting || would leave the later ones
  // hidden until another call.
  for (HiddenObject& object : hiddenObjects) revealed |= object.CheckIfRevealed();
  return revealed;
}

bool HiddenObjectManager::HasHiddenObjectBelow(const Square& sq) const {
  return std::ranges::any_of(hiddenObjects, [&sq](const HiddenObject& object) { return object.SpansSquare(sq); });
}

float HiddenObjectManager::GetPartialCompletion(TargetType) const {
  // Takes one number per object still hidden, whatever type is asked for.
  std::vector<int> layersLeft;
  for (const HiddenObject& object : hiddenObjects) {
    if (!object.IsRevealed()) layersLeft.push_back(object.GetCoveredBlockCount());
  }
  return PartialCompletion(layersLeft);
}

// Keeps the address of the template, which holds because the templates live in a static list that
// is not changed.
HiddenObjectManager::HiddenObject::HiddenObject(const HiddenObjectPrefab& prefab, Footprint footprint)
    : prefab(&prefab), footprint(std::move(footprint)) {}

void HiddenObjectManager::HiddenObject::CreateInstance() {
  // The layer count runs over these cells; with none found it would be 0, and the object would be
  // revealed at once.
  UpdateSquaresList();
  picture = footprint.Place(Node::Create("HiddenObject"), Depths::HIDDEN_OBJECT);
  picture->Add<SpriteRenderer>(prefab->sprite);
}

int HiddenObjectManager::HiddenObject::GetCoveredBlockCount() const {
  int count = 0;
  // Two cells with 2 and 1 layers give 3.
  for (const Square* square : footprint.Squares()) count += static_cast<int>(square->block.size());
  return count;
}

bool HiddenObjectManager::HiddenObject::CheckIfRevealed() {
  if (state != eState::Hidden || GetCoveredBlockCount() > 0) return false;
  // Set before the score and the goal are told, so a further check returns false and nothing is
  // scored twice.
  state = eState::Revealed;
  Role<ILevelFlow>::Get()->PopupScore(LevelView::inst()->scoreForHiddenObject, picture->Position(), -1);
  if (Role<ILevelTargets>::Get()->CheckCollectedHiddenObjectTarget(*picture, picture->Get<SpriteRenderer>()->sprite)) {
    picture->Destroy();
  } else {
    Fling(*picture);
  }
  return true;
}

}  // namespace Quindle
