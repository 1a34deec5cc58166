/*
 * Adds points to a level's running total, derives the stars and the fill of the score bar from it,
 * and reads and writes the stored records. PopupScore carries each gain through in order: total,
 * bar, stars, then the optional floating number. The star thresholds come from the level's config,
 * and the records are kept in preferences under keys built from the current level's number.
 */
#include "level/flow/level_score.h"

#include "core/sound/sound_base.h"
#include "level/hud/progress_bar_script.h"
#include "level/level_manager.h"
#include "level/rules/level_rules.h"
#include "platform/data/format.h"
#include "platform/data/prefs.h"
#include "platform/kit/texts.h"
#include "platform/ui/text.h"

namespace Quindle {

void LevelScore::PopupScore(int value, Vec2 position, int color) {
  // The result is in the player's hands by now; what is still flying after a skip adds nothing.
  if (m_level.gameStatus() == GameState::Win) return;
  m_score += value;
  UpdateBar();
  CheckStars();
  if (showPopupScores) ShowFloatingScore(value, position, color);
}

void LevelScore::UpdateBar() const {
  const int full = m_level.LC->star3;
  // With 2000 points needed for the third star, a score of 500 fills 0.25 of the bar. A level with
  // no such threshold shows a full bar, which avoids a division by zero.
  if (const auto bar = ProgressBarScript::Instance()) bar->UpdateDisplay(full > 0 ? PercentOf(m_score, full) / 100 : 1);
}

void LevelScore::CheckStars() {
  const LevelConfig& config = *m_level.LC;
  stars = StarsAt(m_score, {config.star1, config.star2, config.star3}, stars);
  const auto marks = m_level.objects.StarAnims();
  // Starts from the first star, so one large gain can light several. A mark that is already active
  // is skipped, so its sound doesn't repeat.
  for (int i = 0; i < stars; ++i) {
    Node& mark = *marks[i];
    if (mark.ActiveSelf()) continue;
    SoundBase::PlayOneShot(SoundBase::Clips().getStarIngr);
    mark.SetActive(true);
  }
}

void LevelScore::ShowFloatingScore(int value, Vec2 position, int color) const {
  const auto text =
      Kit::Title(m_level.objects.popupScoreParent, "PopupScore", {.size = {300, 100}}, Kit::Literal(value));
  // A colour of -1, or one past the end of either list, leaves the text's own colour or outline as
  // it is.
  if (color >= 0 && color < std::ssize(m_level.scoresColors)) text->color = m_level.scoresColors[color];
  if (color >= 0 && color < std::ssize(scoresColorsOutline)) text->format.outlineColor = scoresColorsOutline[color];
  text->GetNode().SetPosition(position).SetLocalScale(1 / 1.5f).Destroy(popupScoreLifeSecs);
}

int LevelScore::GetCurrLevelScore() const { return Prefs::GetInt(Format("Score{0}", m_level.currentLevel)); }

// Overwrites without comparing, unlike StoreBestStars, so the caller decides whether the score is
// a record.
void LevelScore::SetCurrLevelScore(int score) const { Prefs::SetInt(Format("Score{0}", m_level.currentLevel), score); }

void LevelScore::StoreBestStars() const {
  const std::string key = Format("Level.{0:000}.StarsCount", m_level.currentLevel);
  if (stars > Prefs::GetInt(key)) Prefs::SetInt(key, stars);
}

}  // namespace Quindle
