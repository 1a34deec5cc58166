// The booster buttons of a level: which are offered, which is chosen, and the tint that sets the board off meanwhile.
// A booster is spent at the moment when it acts, so cancelling is free. One lives in each level scene.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "board/board_roles.h"
#include "level/flow/level_roles.h"
#include "platform/animation/tween.h"
#include "platform/render/graphic.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class BoostAnimation;
class BoostIcon;
class Image;
struct LevelObjects;

struct BoostIconData {
  Ref<BoostIcon> bi;
  int unlocksAtLevel = 0;
};

class BoosterPanel : public Singleton<BoosterPanel>, public ILevelBoosters, public IBoardBoosters {
 public:
  static constexpr int SLOTS = 5;
  // From the panel's centre, left to right.
  static Vec2 SlotPosition(int slot) { return {(slot - (SLOTS - 1) / 2.f) * 172, 4}; }

  // What the level offers
  void InitBoosts() override;
  bool IsBoostAvailable(BoostType type) const;
  std::vector<BoostType> NumOfInGameBoostersAvailable() const;
  // How many in-level kinds the first booster line of the level before names.
  static int PrevLevelInGameBoosterUnlocked();
  static int GetAvailableInGameBoostsFromCSV(std::string_view csv);
  // After the set-up, only usable buttons are found.
  Ref<BoostIcon> GetBoostIconOfType(BoostType type) const;
  int InitCount(BoostType type) const;

  // The choice
  Ref<BoostIcon> ActivatedBoost() const { return activatedBoost; }
  BoostType ActivatedBoostType() const override;
  // None spends the booster that was chosen, if the level is being played.
  void SetActivatedBoost(BoostIcon* icon);
  void CancelActivatedBoost();
  bool IsPreBoostActive(BoostType type) const { return preBoostsActivated.contains(type); }
  void ActivatePreBoost(BoostType type) { preBoostsActivated.insert(type); }
  void DeactivatePreBoost(BoostType type) { preBoostsActivated.erase(type); }

  // Locks
  void LockBoosts();
  void UnLockBoosts();
  void HighlightBoard() override;
  void NormalView() override { UnLockBoosts(); }
  void SetBoosterButtonsInteractable(bool bInteractable);

  // On the board
  void ActivateBoosterShovel(Square& square) override;
  void ActivateBoosterClearLine(Square& square, int direction) override;
  void ActivateBoosterMeteorShower(Square& square) override;
  void ActivateBoosterRandomColor(Item& item) override;
  bool IsHandActive() const override { return ActivatedBoostType() == BoostType::Hand; }
  void BeginHandSwap(Item& dragged) override;
  void SpendActivatedBoost() override { SetActivatedBoost(nullptr); }

  void OnCreate() override;

  std::vector<BoostIconData> InGameBoosts;
  // Granted at the first look-up of a kind, and what the tutorial tops a stock up to; 0 for a kind not listed.
  std::map<BoostType, int> boostInitCount;
  bool enableInApps = true;
  int sortingOrderBoostEffect = 10;

  std::vector<Ref<Image>> boosterVFXCovers;
  Ref<Image> imgBackground;
  Color boosterVFXBkg_StartColor = Color::White();
  Color boosterVFXBkg_EndColor = Color::Hex(0x8f9ad6);
  Color boosterVFXCovers_StartColor = Color::Hex(0x0c1240, 0);
  Color boosterVFXCovers_EndColor = Color::Hex(0x0c1240, 0.5f);
  float boosterVFXPeriod = 0.3f;

 private:
  void Choose(BoostIcon* icon);
  void FadeTint(bool in);
  BoostAnimation& StartEffect(const std::string& path, Square& square);
  void OnEffectStarted();

  Ref<BoostIcon> activatedBoost;
  std::set<BoostType> preBoostsActivated;
  // From 0, the plain view, to 1.
  float m_tint = 0;
  Tween m_fade;
};

// Fills `objects.boosterPanel` with a button for each in-level kind of the catalogue.
void BoosterPanelLayout(LevelObjects& objects);

}  // namespace Quindle
