// Answers the match engine on the level controller's behalf.
#pragma once

#include "match/match_host.h"

namespace Quindle {

// The class holds only a reference, so the declaration is enough here and the full type is needed
// just in the source file.
class LevelManager;

// The engine sees only IMatchHost, so it can run a board without knowing LevelManager.
class LevelMatchHost final : public IMatchHost {
 public:
  explicit LevelMatchHost(LevelManager& level) : m_level(level) {}

  void SetGameStatus(GameState state) override;
  void CheckWinLose() override;
  int LevelScore() const override;
  float PercentTargetsCompleted() const override;
  bool IsTutorialStepPending() const override;
  void ShowGratzWord() override;
  void ShowNoMoreMatches() override;
  void OnTargetCollected() override;
  void OnBonusItemDestroyed(ItemsTypes type, Square& from) override;
  void OnDealStarted() override;
  void OnDealFinished() override;
  void StartPreBoosts(float delay) override;
  void OnBoardReloaded() override;
  void OnReshuffleLanded() override;
  void PlaceFallbackStripes() override;

 private:
  // Not owned: the level must outlive its host.
  LevelManager& m_level;
};

}  // namespace Quindle
