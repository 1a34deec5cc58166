// The kinds of step of the in-level tutorial. A step lives on a node of its own for as long as it is the current one.
// docs/level_flow.md lists the entries of each kind's data.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/records/apftue_script_data.h"
#include "core/vocabulary/boost_type.h"
#include "match/grid/coord.h"
#include "platform/scene/node.h"

namespace Quindle {

class Square;

struct MalformedStep : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class APFtueStep : public Component {
 public:
  explicit APFtueStep(eAPStepType type) : StepType(type) {}

  bool IsOfType(eAPStepType type) const { return StepType == type; }
  // Throws MalformedStep, and has then changed nothing.
  virtual void OnStepInit(const APFTUEStepData& data) = 0;
  // Moves the tutorial on.
  virtual void OnStepOver();

  // While a step is pending it allows nothing but what it asks for.
  virtual bool CanTapSquare(const Square&) const { return false; }
  virtual bool CanDoubleTapItem(const Square&) const { return false; }
  virtual bool CanSwapItems(const Square&, const Square&) const { return false; }
  virtual BoostType GetBoostType() const { return BoostType::None; }

  const eAPStepType StepType;
};

class APFtueWaitForLevelComplete : public APFtueStep {
 public:
  APFtueWaitForLevelComplete() : APFtueStep(eAPStepType::WaitForLevelComplete) {}
  void OnStepInit(const APFTUEStepData&) override {}
};

// Once the board is idle: dims it, lets the pet speak, and lifts what the step is about above the dimming.
class APFtueNarrationBase : public APFtueStep {
 public:
  using APFtueStep::APFtueStep;
  void OnStepInit(const APFTUEStepData& data) final;
  void OnStepOver() final;

 protected:
  // Both throw MalformedStep. The second does so when the board does not allow what the step asks for, and the step
  // is then passed over rather than left to trap the player.
  virtual void Read(const std::vector<std::string>& data) = 0;
  virtual void Show() = 0;

  // The entry at `index` names the pointer's clip, and the next one the delay.
  void ReadPointer(const std::vector<std::string>& data, std::size_t index);
  // And keeps pointing at it while it moves, as when the screen changes its size.
  void PointAt(const Node& target);
  void UpdateItemSorting(Coord cell);
  void LiftObject(Node& object);
  bool IsShown() const { return characterPanel && characterPanel->ActiveSelf(); }

  Ref<Node> characterPanel;

 private:
  void OnLateUpdate() override;

  struct RendererSortingData {
    Ref<Node> node;
    std::optional<Layer> layer;
    std::optional<int> order;
  };

  Routine CharacterActivate();
  void FollowTarget();
  // Only a node's first lifting counts, so that it goes back to where it was before the step.
  void SetSorting(Node& node, Layer layer, int order);
  static void RestoreSorting(const RendererSortingData& before);
  void RestoreItemSorting();

  std::string narrationData;
  std::string pointerAnimName;
  float uiDelay = 0;
  float darkLayerOpacity = 0;
  Ref<const Node> m_pointedAt;
  // As they were before the lifting.
  std::map<const Node*, RendererSortingData> mapSprRendToSortingData;
};

// Ends at any release of the pointer.
class APFtueNarrationWithPoint : public APFtueNarrationBase {
 public:
  APFtueNarrationWithPoint() : APFtueNarrationBase(eAPStepType::NarrationWithPoint) {}
  void OnUpdate() override;

 private:
  void Read(const std::vector<std::string>& data) override;
  void Show() override;

  std::string goToPointName;
  std::string goToHighlightName;
};

// Has the chosen booster aimed at a cell.
class APFtueNarrationWithTap : public APFtueNarrationBase {
 public:
  APFtueNarrationWithTap() : APFtueNarrationBase(eAPStepType::NarrationWithTap) {}
  bool CanTapSquare(const Square& square) const override;

 private:
  void Read(const std::vector<std::string>& data) override;
  void Show() override;

  Coord itemCoords;
};

class APFtueNarrationWithDoubleTap : public APFtueNarrationBase {
 public:
  APFtueNarrationWithDoubleTap() : APFtueNarrationBase(eAPStepType::NarrationWithDoubleTap) {}
  bool CanDoubleTapItem(const Square& square) const override;

 private:
  void Read(const std::vector<std::string>& data) override;
  void Show() override;

  Coord itemCoords;
};

class APFtueNarrationWithSwap : public APFtueNarrationBase {
 public:
  APFtueNarrationWithSwap() : APFtueNarrationBase(eAPStepType::NarrationWithSwap) {}
  bool CanSwapItems(const Square& sq1, const Square& sq2) const override;

 private:
  void Read(const std::vector<std::string>& data) override;
  void Show() override;

  Coord coordsSwapFrom;
  Coord coordsSwapTo;
  std::vector<Coord> coordsToHighlight;
};

// Has a booster chosen, which stays chosen into the next step. The player is given one if need be.
class APFtueNarrationWithPowerupSelect : public APFtueNarrationBase {
 public:
  APFtueNarrationWithPowerupSelect() : APFtueNarrationBase(eAPStepType::NarrationWithPowerupSelect) {}
  BoostType GetBoostType() const override { return boostType; }

 private:
  void Read(const std::vector<std::string>& data) override;
  void Show() override;

  BoostType boostType = BoostType::None;
};

}  // namespace Quindle
