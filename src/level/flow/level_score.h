// A level's points and stars, and the device's record of the best of each.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace Quindle {

class LevelManager;

class LevelScore {
 public:
  explicit LevelScore(LevelManager& level) : m_level(level) {}

  int Score() const { return m_score; }
  int Stars() const { return stars; }
  // `color` is a piece's colour, or -1.
  void PopupScore(int value, Vec2 position, int color);

  // The best score of this level; 0 when it has never been won.
  int GetCurrLevelScore() const;
  void SetCurrLevelScore(int score) const;
  void StoreBestStars() const;

  // Floating numbers.
  bool showPopupScores = false;
  float popupScoreLifeSecs = 0.3f;
  // The edge of a floating number, by piece colour as the board's scoresColors.
  std::vector<Color> scoresColorsOutline{Color::Hex(0x66242c), Color::Hex(0x663e12), Color::Hex(0x665918),
                                         Color::Hex(0x2e5818), Color::Hex(0x204866), Color::Hex(0x4e2e66)};

 private:
  void UpdateBar() const;
  void CheckStars();
  void ShowFloatingScore(int value, Vec2 position, int color) const;

  LevelManager& m_level;
  int m_score = 0;
  int stars = 0;
};

}  // namespace Quindle
