/*
 * Drives the popup queue and stack through a running game. A request opens when the stack is
 * empty, otherwise it waits its turn, unless it asks to be stacked on top. Settled lets the
 * animations finish and returns the open kinds from bottom to top, so it comes between an action
 * and the check of its result. The two registered kinds differ in that one has a frame with a
 * button and the other is bare.
 */
#include <gmock/gmock.h>

#include "core/player/local_data_manager.h"
#include "core/popups/back_key_roles.h"
#include "core/popups/popup_frame.h"
#include "platform/kit/kit.h"
#include "platform/scene/engine.h"
#include "support/popup_stage.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Kinds that the game has no template for.
constexpr auto FRAMED = eGamePopups::BUILD_POPUP;
constexpr auto SLIDING = eGamePopups::SUPPLIES_REQ_POPUP;
constexpr auto QUIT = eGamePopups::QUIT_CONFIRMATION;

// Records the data of the latest opening and how often the button was paid.
struct Probe : BasePopup {
  void InitData() override { value = additionalData.GetOr<int>(0); }
  int value = 0;
  int payments = 0;
};

class Popups : public PopupStage {
 protected:
  Popups() {
    RegisterPopup(
        FRAMED,
        [this](Node& root) {
          auto& popup = root.Add<Probe>();
          made = popup;
          // The payment is counted before the close is requested, so a tap accepted while closing
          // would show as a second payment.
          Kit::Button(AddPopupFrame(popup, {}).content, "Pay", Kit::Green, {})->onClick.Add(popup, [&popup] {
            ++popup.payments;
            popup.ClosePopup();
          });
        },
        PopupScenes::Meta);
    RegisterPopup(SLIDING, [this](Node& root) { made = root.Add<Probe>(); }, PopupScenes::Meta);
  }

  Ref<Probe> made;
};

TEST_F(Popups, RequestsWaitTheirTurnEvenAtTimeScaleZero) {
  Time::SetScale(0);
  OpenPopup(FRAMED);
  game.ExpectError("no template for the popup NONE");
  OpenPopup(eGamePopups::NONE);
  OpenPopup(SLIDING);
  OpenPopup(QUIT);
  // The answer concerns waiting requests: FRAMED has left the queue and is opening, while SLIDING
  // still waits.
  EXPECT_FALSE(PopupManager::Instance()->IsPopupOpened(FRAMED));
  EXPECT_TRUE(PopupManager::Instance()->IsPopupOpened(SLIDING));
  game.Back();  // Ignored during the opening.

  for (const eGamePopups expected : {FRAMED, SLIDING, QUIT}) {
    ASSERT_THAT(Settled(), ElementsAre(expected));
    game.Back();
  }
  EXPECT_THAT(Settled(), IsEmpty());
}

TEST_F(Popups, ACoveredPopupClosesItselfAndTheQueueWaitsForAnEmptyStack) {
  OpenPopup(FRAMED);
  const auto covered = made;
  Settled();
  OpenPopup(SLIDING);
  // The last argument stacks QUIT over FRAMED at once, ahead of the waiting SLIDING.
  OpenPopup(QUIT, {}, false, true);
  ASSERT_THAT(Settled(), ElementsAre(FRAMED, QUIT));

  // Closing from below leaves QUIT on the stack, so SLIDING goes on waiting until that is popped
  // too.
  covered->ClosePopup();
  EXPECT_THAT(Settled(), ElementsAre(QUIT));
  EXPECT_FALSE(covered);
  PopupManager::Instance()->PopFromStack();
  EXPECT_THAT(Settled(), ElementsAre(SLIDING));
}

TEST_F(Popups, ACloseDuringTheOpeningIsDeferredAndASecondTapPaysNothing) {
  OpenPopup(FRAMED);
  made->ClosePopup();
  EXPECT_THAT(Settled(), IsEmpty());
  EXPECT_FALSE(made);

  OpenPopup(FRAMED);
  // Keeps the popup alive after it closes, so that its payments can still be read.
  made->dontDestroyOnClose = true;
  Settled();
  for (int tap = 0; tap < 2; ++tap) game.TapAt(game.Options().size / 2.f);
  EXPECT_EQ(made->payments, 1);
}

TEST_F(Popups, AKeptPopupReopensWithNewDataAndClosesAgain) {
  for (const eGamePopups kind : {FRAMED, SLIDING}) {
    OpenPopup(kind, {1});
    const auto kept = made;
    kept->dontDestroyOnClose = true;
    for (const int value : {2, 3}) {
      ASSERT_THAT(Settled(), ElementsAre(kind));
      game.Back();
      ASSERT_THAT(Settled(), IsEmpty());
      OpenPopup(kind, {value});
      // The same object is reused, and its new data is there as soon as the request returns.
      EXPECT_EQ(kept->value, value);
    }
    Settled();
    // Leaves the stack empty for the next kind.
    kept->ClosePopup();
    Settled();
  }
}

TEST_F(Popups, WrongDataIsReportedAndBlocksNothing) {
  game.ExpectError("Popup data [0]");
  // A text where a number is expected stops this opening, and the queue moves on to the next
  // request.
  OpenPopup(FRAMED, {"twelve"});
  OpenPopup(SLIDING);
  EXPECT_THAT(Settled(), ElementsAre(SLIDING));
  EXPECT_EQ(game.ExpectedErrors().size(), 1u);
}

TEST_F(Popups, TheBackKeyRespectsTheMapThePopupAndTheTutorial) {
  struct Screens final : Object, IEpisodeMap, IUnforcedTutorial {
    bool IsMapOpen() const override { return true; }
    bool UnforceStepRunning() const override { return tutorial; }
    bool tutorial = false;
  } screens;
  Role<IEpisodeMap>::Take(screens);
  Role<IUnforcedTutorial>::Take(screens);
  LocalDataManager::Instance().SetSkipFtue(false);
  const auto afterBack = [this] {
    game.Back();
    return Settled();
  };
  // With the map open and no popup, the key does nothing.
  EXPECT_THAT(afterBack(), IsEmpty());

  OpenPopup(FRAMED);
  made->closeOnBack = false;
  Settled();
  EXPECT_THAT(afterBack(), ElementsAre(FRAMED));

  screens.tutorial = true;
  // A running tutorial step turns the key into the quit question, even above a popup that refuses
  // to close. The next press closes the question only.
  EXPECT_THAT(afterBack(), ElementsAre(FRAMED, QUIT));
  EXPECT_THAT(afterBack(), ElementsAre(FRAMED));
}

}  // namespace
}  // namespace Quindle
