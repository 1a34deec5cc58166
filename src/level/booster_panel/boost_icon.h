// One button of the booster panel. It hides itself on creation; the panel's set-up shows those that the level offers.
// Its parts are the children "Indicator" (with "Image/Count", "Image/Check" and "Plus"), "UnlocksAt" and "Chosen".
#pragma once

#include "core/vocabulary/boost_type.h"
#include "platform/scene/component.h"

namespace Quindle {

class BoosterPanel;
class Button;
class ClipPlayer;
class Text;

class BoostIcon : public Component {
 public:
  static constexpr char ADDED_CLIP[] = "BoosterAddedAnim";

  explicit BoostIcon(BoosterPanel& panel) : m_panel(panel) {}

  // The click: chooses the booster, cancels it, or leads to buying more.
  void ActivateBoost();

  bool IsLocked() const;
  void LockBoost() { SetLocked(true); }
  void UnLockBoost() { SetLocked(false); }
  void ShowChosen(bool chosen);
  // The mark of a chosen pre-level kind.
  void Check() { SetChecked(true); }
  void UnCheckBoost() { SetChecked(false); }
  void ShowPlus(bool show);
  // Of the kinds that are not available only the first shows, locked; the flag says that one already does.
  void UpdateActive(bool& bFirstInactiveShown, int unlocksAtLevel);

  // A kind that the player never owned is first granted its initial count.
  int BoostCount() const;
  void SetToInitCount();
  void AssignListener();
  void UpdateCount(BoostType booster = BoostType::None, bool addedBoosters = false);
  void PlayAnim();
  void ChangeCountOnAnim() { UpdateCount(); }

  void OnCreate() override;

  BoostType type = BoostType::None;
  Ref<Button> button;
  Ref<Text> boostCount;
  Ref<ClipPlayer> animation;

 private:
  void SetLocked(bool locked);
  void SetChecked(bool checked);
  void Show(const char* part, bool shown);

  BoosterPanel& m_panel;
  bool check = false;
};

}  // namespace Quindle
