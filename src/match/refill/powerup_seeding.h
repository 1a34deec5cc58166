// Colours incoming pieces so that a powerup comes within reach: a ready-made shape, which the cascade then matches, or
// a pattern that one swap completes. The level caps each, by move, by board and by kind.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "board/board_roles.h"
#include "board/model/level_records.h"
#include "match/grid/board_queries.h"
#include "match/refill/seed_templates.h"

namespace Quindle {

class MatchEngine;

class PowerupSeeding : public Object, public IPowerupSeeding {
 public:
  explicit PowerupSeeding(MatchEngine& engine);

  void OnMove() { nPowupGeneratedInCurrMove = nPowupPatternsGeneratedInCurrMove = 0; }
  // Counts only the kinds that could be seeded when patterns were last set up.
  void UpdatePowerupPatternCounts();
  void ClearPwupPatternCounts() { powupPatternTypeToCountOnGrid.clear(); }
  // Below the per-move cap, and below the cap on what the board holds.
  bool HasRoomForPowerups() const;
  bool HasRoomForPatterns() const;
  void BeginFall(bool bGenPowerups, bool bGenPowerupPatterns);

  // The level's caps at the player's skill.
  int GetPowupGenMaxPerMove() const;
  int GetPowupMaxTotalOnGrid() const;
  int GetPowupPatternGenMaxPerMove() const;
  int GetPowupPatternMaxTotalOnGrid() const;

  // What the board holds, as last recounted and since seeded.
  int GetTotalPowerupsOnGrid() const;
  int GetTotalPowerupPatternsOnGrid() const;
  int GetTotalPowerupsOfTypeOnGrid(ItemsTypes type) const;
  int GetTotalPowerupPatternsOfTypeOnGrid(ItemsTypes type) const;
  bool IsPowerupCountWithinLimit(ItemsTypes type) const;
  bool IsPowerupPatternCountWithinLimit(ItemsTypes type) const;

  std::optional<int> TryGenPowerupPattern(Item& item) override;
  std::optional<int> TryGenPowerup(Item& item) override;

 private:
  using Counts = std::map<ItemsTypes, int>;

  void SetupPowerupTypesList();
  void SetupPowerupPatternTypesList();
  void OnAutoPowerupGenerated(ItemsTypes type);
  void OnAutoPowerupPatternGenerated(ItemsTypes type);

  // Both answer the colour that the new piece must take.
  std::optional<int> TryFormMatch(Coord at, const SeedTemplate& seed);
  std::optional<int> TryFormPattern(Square* curSq, const SeedTemplate& seed);
  // -1 when no piece of the shape has a colour yet; none when the shape does not fit.
  std::optional<int> SharedColor(Coord at, const SeedTemplate& seed) const;
  // False, changing nothing, when a cell that must differ has the colour. `odd` must differ too.
  bool Paint(Coord at, const SeedTemplate& seed, int color, Item* odd = nullptr);
  int Skill() const;

  MatchEngine& m_engine;
  int nPowupGeneratedInCurrMove = 0;
  int nPowupPatternsGeneratedInCurrMove = 0;
  bool bCurrFallGenPowerups = false;
  bool bCurrFallGenPowerupPatterns = false;
  Counts powupPatternTypeToCountOnGrid;
  std::vector<ItemsTypes> powupTypesList;
  std::vector<ItemsTypes> powupPatternTypesList;
  std::vector<ItemsTypes> powupPatternTypesList_Ordered;
};

}  // namespace Quindle
