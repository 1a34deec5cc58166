/*
 * Sets the fill of the score bar and spreads its star marks along it. The image is looked up on
 * enabling, before InitBar, which already writes to it.
 */
#include "level/hud/progress_bar_script.h"

#include <algorithm>
#include <cmath>

#include "level/level_manager.h"
#include "level/rules/level_rules.h"
#include "platform/ui/image.h"

namespace Quindle {

void ProgressBarScript::OnEnable() {
  TakeOverInstance();
  slider = GetNode().Get<Image>();
  InitBar();
}

void ProgressBarScript::InitBar() {
  UpdateDisplay(0);
  PrepareStars();
}

void ProgressBarScript::UpdateDisplay(float value) { slider->fillAmount = std::min(maxWidth * value, maxWidth); }

void ProgressBarScript::PrepareStars() {
  const LevelManager* level = LevelManager::THIS();
  if (!level) return;
  const float width = GetNode().Size().x;
  const auto place = [&](Node& mark, int score) {
    // With star3 at 1000, a star1 of 300 gives 30; on a bar 400 wide that is 400 * 30 / 100 - 200
    // = -80, counted from the middle.
    const float percent = std::clamp(std::floor(PercentOf(score, level->LC->star3)), 0.f, 100.f);
    mark.SetLocalPosition({width * percent / 100 - width / 2, mark.LocalPosition().y});
  };
  place(*stars[0], level->LC->star1);
  place(*stars[1], level->LC->star2);
  for (const Ref<Node>& mark : stars) mark->Child(0).SetActive(false);
}

}  // namespace Quindle
