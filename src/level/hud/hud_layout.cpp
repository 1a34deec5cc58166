/*
 * Builds the fixed parts of the screen around the board and records in LevelObjects the nodes that
 * other code needs later. HudLayout makes the board's area first and then calls a helper for each
 * group. Texts that follow the level get a Counter_, which picks its value by node name, so names
 * such as "Limit", "Score" and "count" are part of the behaviour. Goal tiles are added separately
 * by AddGoalTiles, once their number is known.
 */
#include "level/hud/hud_layout.h"

#include <algorithm>

#include "level/hud/counter.h"
#include "level/hud/in_game_character_controller.h"
#include "level/hud/moves_label.h"
#include "level/hud/progress_bar_script.h"
#include "level/menus/gui_events.h"
#include "platform/animation/clip_player.h"
#include "platform/data/format.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr float TOP_ROW_Y = -160;
constexpr float SCORE_ROW_Y = -338;
constexpr float TOP_HEIGHT = 396;
constexpr float BOTTOM_HEIGHT = 236;
constexpr float AD_ROW_HEIGHT = 130;
constexpr float GOALS_WIDTH = 470;
constexpr Color DEEP_BLUE = Color::Hex(0x12459c);

void AddLimit(Node& panel, LevelObjects& objects) {
  const auto box =
      Kit::Picture(panel, "LimitPanel", "level/limit_panel", {.at = {-384, TOP_ROW_Y}, .anchor = Kit::Top});
  // Both captions share this place and would overlap, so only one of them should be visible at a
  // time.
  const Kit::Place caption{.at = {0, 68}, .size = {220, 56}};
  const Kit::TextStyle captionStyle{.size = 46, .on = Kit::Blue};
  objects.iconMove = Kit::Caption(box, "IconMove", caption, "strHudMoves", captionStyle)->GetNode();
  objects.iconTime = Kit::Caption(box, "IconTime", caption, "strHudTime", captionStyle)->GetNode();
  Kit::Picture(box, "MovesLabel", "", {.at = {-112, 100}, .size = {68, 68}})->GetNode().Add<MovesLabel>();
  // The name selects the limit display in Counter_; another name would leave the text empty.
  objects.LimitObject = Kit::Title(box, "Limit", {.at = {0, -24}, .size = {330, 160}}, {}, {.size = 132})->GetNode();
  objects.LimitObject->Add<Counter_>().clrOutline = DEEP_BLUE;
}

void AddGoals(Node& panel, LevelObjects& objects) {
  const auto box = Kit::Picture(panel, "GoalPanel", "level/goal_panel",
                                {.at = {20, TOP_ROW_Y}, .size = {GOALS_WIDTH + 40, 240}, .anchor = Kit::Top});
  objects.goalTiles = Kit::Group(box, "Targets");
  // The empty path scales the group itself, so all the tiles shrink away together.
  objects.goalTiles->Add<ClipPlayer>().AddClip(
      Clip(HudClips::cTargetHide).Scale("", {{0, 1}, {0.1f, 1.1f}, {0.3f, 0}}));

  // Lies in the same box as the goal tiles, so the tiles have to be hidden before the bonus is
  // shown.
  objects.bonusRoot = Kit::Group(box, "Bonus");
  const auto row = Kit::Group(objects.bonusRoot, "hlg");
  Kit::Picture(row, "icon", "kit/coin", {.at = {-90, 4}, .size = {140, 140}});
  Kit::Title(row, "countBonus", {.at = {100, 4}, .size = {220, 130}}, {}, {.size = 104, .align = TextAlign::Left})
      ->GetNode()
      .Add<Counter_>();
  // Both clips scale the inner "hlg" group and end at 1, so collecting can follow showing without
  // a jump. Collecting starts at full size and gives only a short bump.
  objects.bonusRoot->Add<ClipPlayer>()
      .AddClip(Clip(HudClips::cBonusShow).Scale("hlg", {{0, 0}, {0.2f, 1.15f}, {0.3f, 1}}))
      .AddClip(Clip(HudClips::cBonusCollect).Scale("hlg", {{0, 1}, {0.06f, 1.14f}, {0.18f, 1}}));
}

void AddScoreBar(Node& panel, LevelObjects& objects) {
  constexpr float WIDTH = 640;
  const auto track = Kit::Picture(panel, "ScoreBar", "level/score_track",
                                  {.at = {-40, SCORE_ROW_Y}, .size = {WIDTH + 14, 44}, .anchor = Kit::Top});
  // The track is 14 wider and 14 higher than the fill, which leaves a rim of 7 on each side.
  const auto fill = Kit::Picture(track, "Fill", "level/score_fill", {.size = {WIDTH, 30}});
  fill->fit = Image::Fit::Stretch;
  auto& bar = fill->GetNode().Add<ProgressBarScript>();
  // Pointers to the three fields, in star order, let the loop store each earned star in its own
  // field.
  Ref<Node>* earned[] = {&objects.star1Anim, &objects.star2Anim, &objects.star3Anim};
  for (int i = 0; i < 3; ++i) {
    const auto mark =
        Kit::Picture(fill, Format("Star{0}", i + 1), "level/star_slot", {.at = {WIDTH / 2, 3}, .size = {66, 66}});
    // The bar gets the slot, while LevelObjects gets the star lying on it. As a child, the star
    // follows its slot wherever that is moved.
    bar.stars[i] = mark->GetNode();
    *earned[i] = Kit::Picture(mark, "Earned", "level/star", {.size = {84, 84}})->GetNode();
    (*earned[i])
        ->SetActive(false)
        .Add<ClipPlayer>(
            Clip("Earned").Scale("", {{0, 0}, {0.25f, 1.9f}, {0.55f, 1}}).Rotation("", {{0, -144}, {0.5f, 0}}));
  }
  Kit::Caption(panel, "Score", {.at = {424, SCORE_ROW_Y}, .size = {190, 60}, .anchor = Kit::Top}, {}, {.size = 50})
      ->GetNode()
      .Add<Counter_>();
}

void AddBottomBar(Node& panel, GUIEvents& events, LevelObjects& objects) {
  const auto bar = Kit::Group(panel, "BottomBar", Kit::BottomBand(BOTTOM_HEIGHT));
  // It reaches below the safe area, down to the screen's edge.
  Kit::Picture(bar, "Ground", "level/bottom_bar", Kit::Fill(-100, 0, -100, -120));
  objects.boosterPanel = Kit::Group(bar, "BoosterPanel", {.at = {-84, 0}, .size = {880, 200}});
  objects.btnPause = Kit::PictureButton(bar, "Pause", "level/pause", {.at = {444, -2}});
  objects.btnPause->onClick.Add(events, &GUIEvents::Pause);
  // Stands directly on the bottom bar, raised by that bar's height.
  objects.adPanel = Kit::Group(panel, "AdPanel", Kit::BottomBand(AD_ROW_HEIGHT, BOTTOM_HEIGHT));
}

}  // namespace

void HudLayout(Node& panel, GUIEvents& events, LevelObjects& objects) {
  // Leaves 396 free above and 236 + 65 = 301 below, so the board's area reaches over half of the
  // ad row.
  objects.boardArea = Kit::Group(panel, "BoardArea", Kit::Fill(0, TOP_HEIGHT, 0, BOTTOM_HEIGHT + AD_ROW_HEIGHT / 2));
  objects.DiagonalEndPoint = Kit::Group(objects.boardArea, "DiagonalEndPoint", {.anchor = Kit::BottomRight});
  AddLimit(panel, objects);
  AddGoals(panel, objects);
  InGameCharacterLayout(*Kit::Group(panel, "Pet", {.at = {406, TOP_ROW_Y}, .size = {240, 240}, .anchor = Kit::Top}));
  AddScoreBar(panel, objects);
  const auto help = Kit::RoundButton(panel, "HelpButton", Kit::Blue,
                                     {.at = {-462, SCORE_ROW_Y}, .size = {92, 92}, .anchor = Kit::Top}, "kit/question");
  help->onClick.Add(events, &GUIEvents::Help);
  objects.helpButton = help->GetNode();
  AddBottomBar(panel, events, objects);
  objects.transNPCPlaneRoot = Kit::Group(panel, "PlaneRoot", {.at = {0, -440}, .anchor = Kit::Top});
  objects.popupScoreParent = Kit::Group(panel, "PopupScores");
}

void AddGoalTiles(Node& goalTiles, int count) {
  constexpr float TILE = 156;
  // Up to two tiles stand 170 apart; four share the panel's 470 at 117.5 each. A count of 0 is
  // raised to 1 to avoid dividing by zero, and the loop then adds nothing.
  const float pitch = std::min(TILE + 14, GOALS_WIDTH / std::max(count, 1));
  for (int i = 0; i < count; ++i) {
    // Centres the row on the panel: four tiles at a pitch of 117.5 stand at -176.25, -58.75, 58.75
    // and 176.25.
    const auto tile =
        Kit::Group(goalTiles, "Target", {.at = {(i - (count - 1) / 2.f) * pitch, 6}, .size = {TILE, TILE}});
    // Measured against 140, not the full 156, so neighbouring boxes may overlap a little while the
    // icons stay apart. Four tiles get a scale of about 0.84, which makes a 126 icon about 106
    // wide.
    tile->SetLocalScale(std::min(1.f, pitch / (TILE - 16)));
    // The counter's pulse sets the scale of this inner group outright. Keeping the fitting scale
    // on the outer tile stops the pulse from overwriting it.
    const auto assets = Kit::Group(tile, "tgtAssets");
    Kit::Picture(assets, "icon", "", {.at = {0, 14}, .size = {126, 126}});
    // Each counter begins with goal 0 and needs SetTargetIndx to follow its own goal. It looks up
    // "tick" beside itself when that goal is met.
    Kit::Number(assets, "count", {.at = {14, -58}, .size = {136, 76}}, {}, {.size = 64})->GetNode().Add<Counter_>();
    const auto tick = Kit::Picture(assets, "tick", "level/tick", {.at = {26, -48}, .size = {80, 80}});
    Kit::PopIn(tick);
    tick->GetNode().SetActive(false);
  }
}

}  // namespace Quindle
