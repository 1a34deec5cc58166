// The parts of the level scene that the controller shows, hides and aims at. The scene's layout fills this in; every
// handle is good for as long as the scene is loaded.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace Quindle {

class Button;
class Camera;
class ClipPlayer;
class Image;
class LevelRewardPopup;

struct LevelObjects {
  Ref<Camera> camera;
  // Exactly one of these two shows.
  Ref<Node> Level;
  Ref<Node> PlayScreen;
  // A level has no map of its own: when a scene brings one, it is hidden.
  Ref<Node> LevelsMap;
  // Tools for building levels, which a scene may carry; no play shows them.
  Ref<Node> txtEditorStatus;
  Ref<Node> bntLevelEdit;
  Ref<Node> bntLevelRestart;
  Ref<Image> imgBackground;
  // The part of the screen that the HUD leaves to the board.
  Ref<Node> boardArea;

  Ref<Node> LimitObject;
  Ref<Node> iconMove;
  Ref<Node> iconTime;
  Ref<Node> goalTiles;
  Ref<Node> bonusRoot;
  // When the layout leaves it out, it is the picture "hlg/icon" of bonusRoot.
  Ref<Node> bonusIcon;
  // The panels' clips, which the bonus phase plays.
  Ref<ClipPlayer> animTargetRoot;
  Ref<ClipPlayer> animBonusRoot;
  // The earned state of each mark on the score bar.
  Ref<Node> star1Anim;
  Ref<Node> star2Anim;
  Ref<Node> star3Anim;
  Ref<Node> helpButton;
  Ref<Button> btnPause;
  // The room for the booster buttons in the bottom bar, and for the rewarded-ad offers just above it.
  Ref<Node> boosterPanel;
  Ref<Node> adPanel;

  // Conversion trails bend one way or the other, by their side of the line from LimitObject to here.
  Ref<Node> DiagonalEndPoint;
  Ref<Node> transNPCPlaneRoot;
  Ref<Node> popupScoreParent;

  Ref<Node> PrePlay;
  Ref<Node> noMoreMatches;
  Ref<Node> completeLabel;
  Ref<Node> preCompleteBanner;
  Ref<Node> goPreWinAnimSkipText;
  std::vector<Ref<Node>> gratzWords;
  std::vector<AudioClip> gratzWordsAudio;

  Ref<Node> menuPause;
  Ref<Node> help;
  Ref<LevelRewardPopup> rewardPopup;

  std::array<Ref<Node>, 3> StarAnims() const { return {star1Anim, star2Anim, star3Anim}; }
};

}  // namespace Quindle
