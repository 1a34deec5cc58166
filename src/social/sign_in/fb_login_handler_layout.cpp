/*
 * Builds the Facebook reward panel in code: it places the texts and buttons, hands the handler the
 * two parts that it changes later, and wires the clicks to it.
 */
#include "core/texts/text_quindle.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "social/sign_in/fb_login_handler.h"

namespace Quindle {

void FbLoginHandlerLayout(Node& root) {
  auto& handler = root.Stretch().Add<FbLoginHandler>();
  const auto panel = Kit::Panel(root, "Panel", Kit::Blue, {.size = {860, 520}});
  const auto paper = Kit::Paper(panel, "Paper", Kit::Fill(36));
  Kit::Heading(paper, "Title", {.at = {0, -80}, .anchor = Kit::Top}, "strFacebookConnectTitle");
  handler.rewardText = TextQuindle::Of(
      *Kit::Body(paper, "rewardText", {.at = {0, -170}, .anchor = Kit::Top}, "strFacebookConnectReward"));
  handler.fbBttn = Kit::Button(paper, "fbBttn", Kit::Blue, {.at = {0, 120}, .size = {700, 150}, .anchor = Kit::Bottom},
                               "strFacebookLogin", "account/friends");
  handler.fbBttn->onClickBuiltIn.Add(handler, &FbLoginHandler::OnFBLogin);
  Kit::CloseButton(panel)->onClickBuiltIn.Add(handler, &FbLoginHandler::OnHide);

  // The trigger names must stay those that `OnShow` and `OnHide` set, and the clips find the panel
  // by its node name. Show overshoots: scale 0 to 1.08 at 0.2 seconds, then 1 at 0.3.
  root.Add<Animator>()
      .AddState(Clip("Hidden").Scale("Panel", {{0, 0}, {0.01f, 0}}))
      .AddState(Clip("Show").Scale("Panel", {{0, 0}, {0.2f, 1.08f}, {0.3f, 1}}))
      .AddState(Clip("Hide").Scale("Panel", {{0, 1}, {0.2f, 0}}))
      .OnTrigger("Show", "Show")
      .OnTrigger("Hide", "Hide");
}

}  // namespace Quindle
