/*
 * Builds the node tree of each shared dialog in code. A layout adds its popup class to the root,
 * asks for a frame, fills the frame's content with kit widgets, then hands the popup the
 * references it needs and connects the buttons to its methods. Texts and pictures are mostly
 * measured from the top edge while the main buttons hang from the bottom, so changing a popup's
 * height moves the two groups apart or together.
 */
#include "core/dialogs/dialog_layouts.h"

#include "core/dialogs/app_update_popup.h"
#include "core/dialogs/confirmation_popup.h"
#include "core/dialogs/core_loop_popup.h"
#include "core/dialogs/get_user_name_popup.h"
#include "core/dialogs/indefinite_loading_popup.h"
#include "core/dialogs/lang_popup.h"
#include "core/dialogs/one_action_button_popup.h"
#include "core/dialogs/one_button_image_popup.h"
#include "core/dialogs/player_name_field.h"
#include "core/dialogs/quit_confirmation.h"
#include "core/dialogs/rate_app_popup.h"
#include "core/popups/popup_frame.h"
#include "core/texts/text_quindle.h"
#include "core/widgets/mascot.h"
#include "platform/data/format.h"
#include "platform/kit/kit.h"

namespace Quindle {

namespace {

constexpr float WIDTH = 920;
constexpr float TEXT_WIDTH = 740;

// The centre sits 120 above the bottom edge and the height is 150, so the button spans 45 to 195.
// Whatever is placed from the top has to end above that.
const Kit::Place ONLY_BUTTON{.at = {0, 120}, .size = {500, 150}, .anchor = Kit::Bottom};
// With a width of 360 and centres at -196 and 196, the pair's inner edges lie at -16 and 16, a gap
// of 32.
const Kit::Place LEFT_BUTTON{.at = {-196, 120}, .size = {360, 150}, .anchor = Kit::Bottom};
const Kit::Place RIGHT_BUTTON{.at = {196, 120}, .size = {360, 150}, .anchor = Kit::Bottom};

// A box of that size whose top edge is `top` below the paper's.
Kit::Place FromTop(float top, Vec2 size) { return {.at = {0, -top - size.y / 2}, .size = size, .anchor = Kit::Top}; }

void AddPup(Kit::Parent paper, float top, float height, Mascot::Mood mood) {
  Mascot::Create(*Kit::Group(paper, "Pet", FromTop(top, {height, height})), {0, 0}, height).SetMood(mood);
}

// Takes the same place as the live button. The popup shows one of the two and hides the other, so
// the player sees a single button change.
Ref<Node> DisabledButton(Kit::Parent paper, std::string_view name, const Kit::Label& label) {
  const auto button = Kit::Button(paper, name, Kit::Grey, ONLY_BUTTON, label);
  button->SetInteractable(false);
  return button->GetNode();
}

// Sets the three texts that MessagePopup::ShowTexts writes to; a missing one would break it. The
// message starts empty, while the title and the button start from ids that an empty id in the data
// leaves standing. The button comes back unconnected, because the two dialogs wire it differently.
Ref<Button> AddMessage(MessagePopup& popup, const Kit::PopupParts& frame, const Kit::Place& message) {
  const auto button = Kit::Button(frame.content, "Action", Kit::Green, ONLY_BUTTON, "strOkay");
  popup.titleText = TextQuindle::Of(*frame.title);
  popup.messageText = TextQuindle::Of(*Kit::Body(frame.content, "Message", message, {}, {.size = 52}));
  popup.buttonText = TextQuindle::Of(*Kit::LabelOf(button));
  return button;
}

}  // namespace

void OneActionButtonLayout(Node& root) {
  auto& popup = root.Add<OneActionButtonPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strDialogNotice", .size = {WIDTH, 960}});
  AddPup(frame.content, 50, 290, Mascot::Mood::Idle);
  // The centre lands at 355 + 260 / 2 = 485 below the top, so the text runs from 355 to 615, just
  // under the mascot, which ends at 340. The button gets no handler here, as InitData attaches
  // one.
  popup.button = AddMessage(popup, frame, FromTop(355, {TEXT_WIDTH, 260}));
  // The popup needs the backdrop and the cross to switch them off for a mandatory message.
  popup.darkLayer = frame.backdrop;
  popup.closeBtn = frame.close;
}

void OneButtonImageLayout(Node& root) {
  auto& popup = root.Add<OneButtonImagePopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strDialogNotice", .size = {WIDTH, 1060}});
  const auto stage = Kit::Group(frame.content, "Stage", FromTop(60, {TEXT_WIDTH, 380}));
  Kit::Rays(stage, "Rays", {.size = {480, 480}});
  popup.image = Kit::Picture(stage, "Picture", "", {.size = {280, 280}});
  // Connected once, here: this popup's InitData replaces the stored actions and leaves the handler
  // alone.
  AddMessage(popup, frame, FromTop(460, {TEXT_WIDTH, 250}))->onClick.Add(popup, &OneButtonImagePopup::OnButtonClick);
}

void ConfirmationLayout(Node& root) {
  auto& popup = root.Add<ConfirmationPopup>();
  // No title id is given, because InitData supplies the title and both button labels as finished
  // texts.
  const auto frame = AddPopupFrame(popup, {.size = {WIDTH, 740}});
  const auto cancel = Kit::Button(frame.content, "Cancel", Kit::Blue, LEFT_BUTTON);
  const auto confirm = Kit::Button(frame.content, "Confirm", Kit::Green, RIGHT_BUTTON);
  CloseOnClick(*cancel, popup);
  confirm->onClick.Add(popup, &ConfirmationPopup::ConfirmBtnDelegate);
  popup.titleTxt = frame.title;
  popup.infoTxt = Kit::Body(frame.content, "Info", FromTop(60, {TEXT_WIDTH, 320}), {}, {.size = 52});
  popup.confirmBtnTxt = Kit::LabelOf(confirm);
  popup.cancelBtnTxt = Kit::LabelOf(cancel);
}

void QuitConfirmationLayout(Node& root) {
  auto& popup = root.Add<QuitConfirmation>();
  const auto frame = AddPopupFrame(popup, {.title = "strQuitGameTitle", .size = {WIDTH, 940}});
  AddPup(frame.content, 50, 380, Mascot::Mood::Sad);
  Kit::Body(frame.content, "Question", FromTop(450, {TEXT_WIDTH, 140}), "strQuitGameQuestion", {.size = 52});
  Kit::Button(frame.content, "Yes", Kit::Red, LEFT_BUTTON, "strYes")->onClick.Add(popup, &QuitConfirmation::OnYes);
  CloseOnClick(*Kit::Button(frame.content, "No", Kit::Green, RIGHT_BUTTON, "strNo"), popup);
}

void NoInternetLayout(Node& root) {
  // The plain base class is enough, since this dialog reads no data and its button only closes it.
  auto& popup = root.Add<BasePopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strOfflineTitle", .size = {WIDTH, 920}});
  AddPup(frame.content, 50, 320, Mascot::Mood::Sad);
  Kit::Body(frame.content, "Advice", FromTop(385, {TEXT_WIDTH, 190}), "strOfflineAdvice");
  CloseOnClick(*Kit::Button(frame.content, "Okay", Kit::Green, ONLY_BUTTON, "strOkay"), popup);
}

void RateAppLayout(Node& root) {
  auto& popup = root.Add<RateAppPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strRateAppTitle", .size = {WIDTH, 1100}});
  AddPup(frame.content, 70, 300, Mascot::Mood::Happy);
  const auto stars = Kit::Row(frame.content, "Stars", FromTop(385, {TEXT_WIDTH, 130}), 12);
  for (int star = 0; star < 5; ++star) {
    const auto picture = Kit::Picture(stars, Format("Star{0}", star + 1), "kit/star");
    // The value grows by 0.07 a star, from 0.15 for the first to 0.43 for the fifth, which
    // staggers the row.
    Kit::PopIn(picture, 0.15f + 0.07f * star);
    // Each handler copies its own index; adding one turns indices 0 to 4 into ratings 1 to 5.
    // OnStar finds the pictures by the same index, so they must be stored in this order.
    Kit::Tappable(picture)->onClick.Add(popup, [&popup, star] { popup.OnStar(star + 1); });
    popup.stars.push_back(picture);
  }

  // Both panels can share one place because InitData shows exactly one of them.
  const Kit::Place offer = FromTop(535, {TEXT_WIDTH, 210});
  popup.nonRewardedPanel = Kit::Body(frame.content, "NonRewarded", offer, "strRateAppPlain")->GetNode();
  popup.rewardedPanel = Kit::Well(frame.content, "Rewarded", offer)->GetNode();
  Kit::Body(popup.rewardedPanel, "Offer", {.at = {-100, 0}, .size = {480, 170}}, "strRateAppRewarded");
  popup.rewardQtyTxt = Kit::IconCount(popup.rewardedPanel, "Reward", "kit/coins", {.at = {250, 6}}).amount;
  Kit::Button(frame.content, "Rate", Kit::Green, ONLY_BUTTON, "strRateAppButton")
      ->onClick.Add(popup, &RateAppPopup::OnRateButton);
}

void AppUpdateLayout(Node& root) {
  auto& popup = root.Add<AppUpdatePopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strAppUpdateTitle", .size = {WIDTH, 1100}});
  AddPup(frame.content, 70, 270, Mascot::Mood::Happy);
  const auto well = Kit::Well(frame.content, "Notes", FromTop(360, {TEXT_WIDTH + 30, 385}));
  popup.textMain = Kit::Body(well, "Text", Kit::Fill(28));
  popup.closeButton = frame.close;
  Kit::Button(frame.content, "Download", Kit::Green, ONLY_BUTTON, "strAppUpdateButton")
      ->onClick.Add(popup, &AppUpdatePopup::OnDownload);
}

void GetUserNameLayout(Node& root) {
  auto& popup = root.Add<GetUserNamePopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strPlayerNameTitle", .size = {WIDTH, 740}});
  Kit::Body(frame.content, "Question", FromTop(60, {TEXT_WIDTH, 150}), "strPlayerNameQuestion");
  popup.inputField = AddPlayerNameField(frame.content, FromTop(235, {700, 116}));
  popup.inputField->onValueChanged.Add(popup, &GetUserNamePopup::UserNameChanged);
  // Submitting from the field skips the button, so it can happen while Continue is hidden;
  // OnContinue therefore tests for a blank name itself.
  popup.inputField->onSubmit.Add(popup, &GetUserNamePopup::OnContinue);

  const auto button = Kit::Button(frame.content, "Continue", Kit::Green, ONLY_BUTTON, "strContinue");
  button->onClick.Add(popup, &GetUserNamePopup::OnContinue);
  popup.continueBtn = button->GetNode();
  popup.continueDisbaledBtn = DisabledButton(frame.content, "ContinueDisabled", "strContinue");
}

void CoreLoopLayout(Node& root) {
  auto& popup = root.Add<CoreLoopPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strCoreLoopTitle", .size = {WIDTH, 620}});
  // Returns the card's node, since CoreLoopPopup makes the whole card tappable outside live
  // builds.
  const auto addStep = [&](std::string_view name, float x, std::string_view sprite, const char* textId) {
    const auto card = Kit::Well(frame.content, name, {.at = {x, -10}, .size = {320, 360}});
    Kit::Picture(card, "Icon", sprite, {.at = {0, 50}, .size = {200, 200}});
    Kit::Body(card, "Label", {.at = {0, -112}, .size = {290, 100}}, textId);
    return Ref(card->GetNode());
  };
  popup.boardObj = addStep("Board", -225, "board/pieces/cat", "strCoreLoopBoard");
  popup.suppliesObj = addStep("Supplies", 225, "kit/coins", "strCoreLoopSupplies");
  // The cards' inner edges lie at -65 and 65, so the arrow, 100 wide, fits the 130 between them.
  Kit::Picture(frame.content, "Arrow", "kit/pointer", {.size = {100, 100}})->GetNode().SetLocalRotation(90);
}

void IndefiniteLoadingLayout(Node& root) {
  const auto frame = AddBarePopupFrame(root.Add<IndefiniteLoadingPopup>());
  // With the backdrop inert and closeOnBack turned off in the popup's constructor, neither a tap
  // outside nor the back key ends the wait.
  frame.backdrop->SetInteractable(false);
  Kit::Spinner(frame.content, "Spinner", {.at = {0, 60}, .size = {180, 180}});
  Kit::Title(frame.content, "Label", {.at = {0, -120}}, "strLoading", {.size = 64});
}

void LangLayout(Node& root) {
  auto& popup = root.Add<LangPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strLanguageTitle", .size = {WIDTH, 900}});
  popup.scrollContent = Kit::ScrollList(frame.content, "Languages", FromTop(70, {TEXT_WIDTH, 470}))->Content();
  // LangPopup::OnStart looks this group up on the list and hands it to each option, so it has to
  // exist before the popup starts.
  popup.scrollContent->Add<ToggleGroup>();

  const auto button = Kit::Button(frame.content, "Confirm", Kit::Green, ONLY_BUTTON, "strLanguageConfirm");
  button->onClick.Add(popup, &LangPopup::OnConfirm);
  // Starting with Confirm hidden matches an unchanged language, and stays right when OnStart
  // returns early for want of language data.
  popup.confirm = button->GetNode().SetActive(false);
  popup.confirmDisabled = DisabledButton(frame.content, "ConfirmDisabled", "strLanguageConfirm");
}

}  // namespace Quindle
