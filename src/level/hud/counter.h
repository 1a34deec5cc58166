// A HUD text that follows the level every frame. The name of its node says what it shows: "Limit", "Score", "count",
// "countBonus", "TargetScore", "TargetDescription1", "Level", "BestScore", "Lifes", "Gems" or "TargetBlocks".
#pragma once

#include <string>

#include "board/board_roles.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace Quindle {

class LevelManager;
class Text;

class Counter_ : public Component, public ITargetCounter {
 public:
  void SetTargetIndx(int index) override { targetIndx = index; }

  // Whether the text changed.
  bool SetText(const std::string& text);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  Color clr;
  Color clrLowLimit = Color::Hex(0xd80000);
  Color clrOutline = Color::Hex(0x943d5f);
  Color clrOutlineLowLimit;
  // The goal of a "count" or a "TargetDescription1".
  int targetIndx = 0;
  float targetHighlightPeriod = 0.3f;
  float targetHighlightScaleStart = 1;
  float tartetHighlightScaleEnd = 1.2f;

 private:
  void ShowMoves(const LevelManager& level);
  void ShowTime(const LevelManager& level);
  void ShowGoal(const LevelManager& level);
  void ShowNumber(int number);
  void UseColors(bool low);
  Routine Highlight();

  Ref<Text> txt;
  std::string cached_name;
  double lastTime = 0;
  bool alert = false;
  int prevCount = 0;
  RoutineHandle m_pulse;
};

}  // namespace Quindle
