/*
 * Builds the screen of a won level and the animator that drives it. The layout stores the nodes
 * the popup needs in its fields, then AddClips makes one clip for each number of stars, a loop to
 * rest in and an exit. The clips find their targets by node path and call the popup's methods at
 * set times, so node names, state names and triggers have to agree across these functions.
 */
#include "core/widgets/mascot.h"
#include "level/popups/level_reward_popup.h"
#include "platform/animation/animator.h"
#include "platform/data/format.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// Used both as the state's name and in the stateEntered test, which must match for the skip button
// to appear.
constexpr char REWARD_LOOP[] = "RewardLoop";

struct StarPlace {
  Vec2 at;
  float size;
  float tilt;
};
// Left, middle, right: the middle star is the largest and stands upright, while the outer two tilt
// in opposite directions.
constexpr StarPlace STAR_PLACES[] = {{{-250, -24}, 230, 14}, {{0, 16}, 290, 0}, {{250, -24}, 230, -14}};

// The stars stamp down one after the other.
Clip StarsClip(LevelRewardPopup& popup, int stars) {
  Clip clip(Format("Star{0}", stars));
  clip.Event(0, &LevelRewardPopup::HideRelevantStars);
  // Stars start at 0.4, 0.8 and 1.2 seconds and land 0.2 later. After the loop start is one step
  // further, so three stars give confetti at 1.6, just after the last has settled at 1.54.
  float start = 0.4f;
  for (int star = 1; star <= stars; ++star, start += 0.4f) {
    // The path runs from the root through the nodes named in this layout; renaming one of them
    // would leave the clip without its star.
    const std::string path = Format("Popup/Window/Content/Stars/Star{0}", star);
    // Each star drops from 2.6 times its size, is squeezed to 0.88 on landing, where sound and
    // sparkles come, and springs back to 1.
    clip.Scale(path, {{start, 2.6f}, {start + 0.2f, 0.88f}, {start + 0.34f, 1}})
        .Alpha(path, {{start, 0}, {start + 0.12f, 1}})
        .Event(start + 0.2f, [&popup, star](Node&) {
          popup.PlayStarSfx(star);
          Kit::SparkleBurst(popup.starsPanel->Child(star - 1));
        });
  }
  return clip.Event(start, [](Node& root) { Kit::ConfettiBurst(root, {0, 300}); });
}

// Empty slots and earned stars are two groups on the same place. The slots stay visible, so a star
// not earned shows as an empty one.
void AddStars(LevelRewardPopup& popup, Node& content) {
  const Kit::Place row{.at = {0, -210}, .size = {800, 300}, .anchor = Kit::Top};
  const auto slots = Kit::Group(content, "Slots", row);
  popup.starsPanel = Kit::Group(content, "Stars", row);
  int number = 0;
  for (const StarPlace& star : STAR_PLACES) {
    const Kit::Place place{.at = star.at, .size = Vec2(star.size)};
    Kit::Picture(slots, "Slot", "kit/star_empty", place)->GetNode().SetLocalRotation(star.tilt).SetLocalScale(0.9f);
    // Numbered from 1 to match the clip paths, and hidden until HideRelevantStars runs at the
    // start of a star clip.
    Kit::Picture(popup.starsPanel, Format("Star{0}", ++number), "kit/star_big", place)
        ->GetNode()
        .SetLocalRotation(star.tilt)
        .SetActive(false);
  }
}

// The coins won, a line made when the popup is shown.
void CoinRewardLine(Node& root) {
  // The same size as Place in AddResults, whose position the line takes over.
  root.SetSize({330, 140});
  Kit::Pulse(Kit::Picture(root, "Coin", "kit/coins", {.at = {-83, 0}, .size = {140, 140}}));
  // Left empty here: ShowRewards writes the amount into the line's Text.
  Kit::Title(root, "Coins", {.at = {83, 0}, .size = {190, 110}}, {}, {.color = Kit::SUNSHINE});
}

void AddResults(LevelRewardPopup& popup, Node& content) {
  const auto well = Kit::Well(content, "Results", {.at = {0, -480}, .size = {760, 200}, .anchor = Kit::Top});
  Kit::Body(well, "ScoreTitle", {.at = {-180, 48}, .size = {320, 60}}, "strRewardScore");
  popup.scoreText = Kit::Title(well, "FinalScore", {.at = {-180, -28}, .size = {340, 100}});
  popup.rewardParent = well->GetNode();
  popup.objlayoutRef = Kit::Row(well, "RewardLines", {.at = {183, 0}, .size = {330, 140}}, 0)->GetNode();
  // Must be the row's first child, since ShowRewards switches on child 0 and reads its position.
  // The line itself goes under the well, outside the row.
  Kit::Group(popup.objlayoutRef, "Place", {.size = {330, 140}})->SetActive(false);
  // Stores the function as a template; nothing is built until ShowRewards instantiates it.
  popup.coinRewardLine = CoinRewardLine;
}

void AddRating(LevelRewardPopup& popup, Node& content) {
  const auto row = Kit::Group(content, "Rating", {.at = {0, -664}, .size = {760, 120}, .anchor = Kit::Top});
  Kit::Note(row, "Question", {.at = {-140, 0}, .size = {470, 100}}, "strRewardRate", {.size = 44});
  const auto like = Kit::RoundButton(row, "Like", Kit::Blue, {.at = {176, 0}, .size = {112, 112}}, "emoji/thumbs_up");
  like->onClick.Add(popup, &LevelRewardPopup::OnLike);
  popup.likeButton = like->GetNode();
  const auto dislike =
      Kit::RoundButton(row, "Dislike", Kit::Blue, {.at = {310, 0}, .size = {112, 112}}, "emoji/thumbs_down");
  dislike->onClick.Add(popup, &LevelRewardPopup::OnDislike);
  popup.dislikeButton = dislike->GetNode();
}

// Star1 to Star3 each answer to a trigger of their own name and pass into the loop when they end.
// Exit calls ExitComplete at 0.3 seconds, just as the window has shrunk to nothing.
void AddClips(LevelRewardPopup& popup, Animator& animator) {
  animator.AddState(Clip("Waiting")).AddState(Clip(REWARD_LOOP));
  for (int stars = 1; stars <= 3; ++stars) {
    const std::string name = Format("Star{0}", stars);
    animator.AddState(StarsClip(popup, stars)).OnTrigger(name, name).AfterClip(name, REWARD_LOOP);
  }
  animator
      .AddState(Clip("Exit")
                    .Scale("Popup/Window", {{0, 1}, {0.08f, 1.05f}, {0.3f, 0}})
                    .Event(0.3f, &LevelRewardPopup::ExitComplete))
      .OnTrigger("Exit", "Exit");
  // Entering any state other than the loop hides the skip button and its hint, so they are there
  // only between the star clip and the exit.
  animator.stateEntered.Add(popup,
                            [&popup](const std::string& state) { popup.SkipFuncSetActive(state == REWARD_LOOP); });
}

}  // namespace

LevelRewardPopup& LevelRewardPopupLayout(Node& root) {
  auto& popup = root.Stretch().Add<LevelRewardPopup>();
  const auto frame =
      Kit::PopupFrame(root.AddChild("Popup"), {.size = {920, 1090}, .closeButton = false, .at = {0, -90}});
  popup.title = frame.title;

  const auto crown = Kit::Group(frame.window, "Crown", {.at = {0, 210}, .anchor = Kit::Top});
  // Moved to the front of the window's children so that the rays and the mascot lie behind the
  // rest.
  crown->SetSiblingIndex(0);
  Kit::Rays(crown, "Rays", {.size = {1100, 1100}});
  Mascot::Create(*crown, {0, 0}, 340, Mascot::Framing::HeadOnly).SetMood(Mascot::Mood::Happy);

  AddStars(popup, *frame.content);
  AddResults(popup, *frame.content);
  AddRating(popup, *frame.content);
  Kit::Button(frame.content, "Collect", Kit::Green, {.at = {0, 116}, .size = {520, 168}, .anchor = Kit::Bottom},
              "strRewardCollect")
      ->onClick.Add(popup, &LevelRewardPopup::OnCollectButton);

  // A tap anywhere round the window, which says so under it. It collects as the button does, and leaves through the
  // exit animation: once the stars have come, nothing is left to skip.
  popup.skipButton = Kit::Group(*frame.window->Parent(), "Skip");
  // Taking the window's own index puts the tap area just beneath it, so the window still gets the
  // taps on itself.
  popup.skipButton->SetSiblingIndex(frame.window->SiblingIndex());
  Kit::Tappable(popup.skipButton)->onClick.Add(popup, &LevelRewardPopup::OnSkipBtn);
  const auto hint = Kit::Caption(popup.skipButton, "Label", {.at = {0, 230}, .size = {900, 90}, .anchor = Kit::Bottom},
                                 "strTapToCollect", {.size = 56});
  Kit::Pulse(hint);
  popup.skipText = hint->GetNode();
  // Added last, when the stars, the skip button and the hint that the clips and the handler use
  // are already in the popup's fields.
  AddClips(popup, root.Add<Animator>());
  return popup;
}

}  // namespace Quindle
