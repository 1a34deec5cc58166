/*
 * Builds the retry popup on the shared booster frame, with a sad mascot and the lives notes in the
 * space at its top.
 */
#include "core/widgets/mascot.h"
#include "level/popups/level_retry_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// Makes one icon-and-text note and returns its group, so that the whole note can be switched on or
// off as one node.
Ref<Node> LivesNote(Node& well, std::string_view name, std::string_view icon, const char* textId) {
  const auto note = Kit::Group(well, name);
  Kit::Picture(note, "Icon", icon, {.at = {-46, 0}, .size = {130, 130}});
  Kit::Body(note, "Label", {.at = {194, 0}, .size = {320, 200}}, textId);
  return note;
}

}  // namespace

void LevelRetryPopupLayout(Node& root, bool hard) {
  auto& popup = root.Add<LevelRetryPopup>();
  const auto frame = AddBoosterChoiceFrame(popup, hard, "strLevelRetry");
  Kit::Heading(frame.content, "Failed", {.at = {0, -74}, .anchor = Kit::Top}, "strLevelFailed");
  Node& well = Kit::Well(frame.content, "Lives", {.at = {0, -244}, .size = {760, 240}, .anchor = Kit::Top})->GetNode();
  Mascot::Create(well, {-246, 0}, 200, Mascot::Framing::HeadOnly).SetMood(Mascot::Mood::Sad);
  // Both notes lie on the same spot in the well. LevelRetryPopup::OnStart shows one and hides the
  // other.
  popup.normalLivesPanel = LivesNote(well, "NormalLives", "emoji/broken_heart", "strLevelLifeLost");
  popup.infiniteLivesPanel = LivesNote(well, "InfiniteLives", "kit/heart_infinite", "strLevelLivesInfinite");
}

}  // namespace Quindle
