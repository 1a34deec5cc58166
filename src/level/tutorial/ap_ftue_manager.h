// The tutorial inside a level. It runs the steps of the script's stage for this level, one at a time, tells the board
// what the current step allows, and hears what the player has done. Nothing is stored: a stage runs whenever its level
// is played. One lives in each level scene, and must start after the LevelManager.
#pragma once

#include <cstddef>
#include <memory>

#include "board/board_roles.h"
#include "core/config/records/apftue_script_data.h"
#include "level/flow/level_roles.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class APFtueStep;
class ClipPlayer;
class Image;

// What the pointer can show. A swipe runs one cell from where the pointer is put.
namespace PointerClips {
inline constexpr char POINT[] = "Point";
inline constexpr char TAP[] = "Tap";
inline constexpr char TAP_FROM_ABOVE[] = "TapFromAbove";
inline constexpr char DOUBLE_TAP[] = "DoubleTap";
inline constexpr char SWIPE_LEFT[] = "SwipeLeft";
inline constexpr char SWIPE_RIGHT[] = "SwipeRight";
inline constexpr char SWIPE_UP[] = "SwipeUp";
inline constexpr char SWIPE_DOWN[] = "SwipeDown";
}  // namespace PointerClips

class APFtueManager : public Singleton<APFtueManager>, public ILevelTutorial, public IBoardTutorial {
 public:
  // The dark layer lies at the bottom of the HUD's layer, and the narration above whatever is lifted onto it.
  static constexpr int DARK_ORDER = 0;
  static constexpr int NARRATION_ORDER = 20;

  // Where a lifted cell and its piece go: the HUD's layer, in front of the dark layer. A piece's main sprite takes
  // the piece's order, and its other sprites keep their distance from it.
  Layer sqSortingLayer = Layer::Hud;
  Layer itemSortingLayer = Layer::Hud;
  int sqSortingOrder = 1;
  int itemSortingOrder = 6;

  // Both are none without a stage, and once it is complete.
  const APFTUEStepData* GetCurrStepData() const;
  Ref<APFtueStep> GetCurrFTUEStep() const;

  bool IsStepPending() const override;
  bool FTUEAllowsTap(Square& square) const override;
  bool FTUEAllowsDoubeTap(Square& square) const override;
  bool FTUEAllowsSwap(Square& sq1, Square& sq2) override;
  bool AllowsBooster(BoostType type) const override;

  // Each ends a step of its own kind, and is ignored by any other.
  void OnItemSwaped() override { ProcessStepOver(eAPStepType::NarrationWithSwap); }
  void OnItemDoubleTapped(Item&) override { ProcessStepOver(eAPStepType::NarrationWithDoubleTap); }
  void OnItemTapped() override { ProcessStepOver(eAPStepType::NarrationWithTap); }
  void OnBoostButtonActivated() override { ProcessStepOver(eAPStepType::NarrationWithPowerupSelect); }
  void OnLevelCompleted() override { ProcessStepOver(eAPStepType::WaitForLevelComplete); }

  // For the steps
  void GotoNextStep();
  void SetDarkLayerActiveOpacity(float opacity);

  void OnCreate() override;
  void OnStart() override;

  // Its children are the character panels "Top", "Middle" and "Bottom".
  Ref<Node> narrationPanel;
  Ref<Image> darkLayer;
  Ref<ClipPlayer> pointerObj;

 private:
  // A malformed step is logged and skipped.
  void StartNewStep(const APFTUEStepData& stepData);
  void ProcessStepOver(eAPStepType type);
  void FTUEComplete();

  std::shared_ptr<const APFTUEScriptData> script;
  // Points into the script.
  const APFTUEStage* stageForCurrentLevel = nullptr;
  std::size_t stepIdx = 0;
  Ref<Node> selectedStep;
};

// For a node that fills the level's HUD.
void APFtueLayout(Node& root);

}  // namespace Quindle
