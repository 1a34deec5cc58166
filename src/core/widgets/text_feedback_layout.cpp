
#include "core/texts/text_quindle.h"
#include "core/widgets/text_feedback_manager.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"

namespace Quindle {

void TextFeedbackLayout(Node& root, bool clearOfTheMiddle) {
  root.Stretch().SetSorting(Layer::System).SetClock(Clock::Real);
  const Kit::Place middle{.at = {0, 180}, .size = {920, 190}};
  const Kit::Place top{.at = {0, -150}, .size = {920, 190}, .anchor = Kit::Top};
  const auto item = Kit::Group(root, "FeedbackItem", clearOfTheMiddle ? top : middle);
  const auto toast = Kit::Card(item, "Toast", Kit::Gold, Kit::Fill());
  TextQuindle::Of(*Kit::Heading(toast, "Text", Kit::Fill(44, 20, 44, 30), {}, {.size = 52}));
  toast->GetNode().SetActive(false);

  item->Add<Animator>()
      .AddState(Clip("Hidden").Active("Toast", {{0, 0}}))
      .AddState(Clip("Appear")
                    .Active("Toast", {{0, 1}})
                    .Alpha("Toast", {{0, 0}, {0.12f, 1}})
                    .Y("Toast", {{0, -70}, {0.25f, 0}})
                    .Scale("Toast", {{0, 0.8f}, {0.17f, 1.04f}, {0.25f, 1}}))
      // Presses end the toast only from "ShowText" on: those of its first moments were meant for what came before it,
      // as when a player taps on at balloons that have just gone, and would take it away before it could be read.
      .AddState(Clip("Hold", 1.5f))
      .AddState(Clip("ShowText", 1.5f))
      .AddState(Clip("HideText").Alpha("Toast", {{0, 1}, {0.25f, 0}}).Y("Toast", {{0, 0}, {0.25f, 70}}))
      .OnTrigger("ShowText", "Appear")
      .OnTrigger("HideText", "HideText", "ShowText")
      .AfterClip("Appear", "Hold")
      .AfterClip("Hold", "ShowText")
      .AfterClip("ShowText", "HideText")
      .AfterClip("HideText", "Hidden");
  root.Add<TextFeedbackManager>().feedbackItem = item;
}

}  // namespace Quindle
