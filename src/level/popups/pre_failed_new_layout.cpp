/*
 * Builds the play-on popup's window and hands its changeable parts to the popup through its public
 * fields. PreFailedLayout adds the popup component first, because the helpers below store their
 * parts in it and bind clicks to it. Both variants run through the same code; the power-rush one
 * has a taller window with a warning card in the added space. Texts and pictures left empty here
 * wait for the popup to fill them. The coin balance looks after itself by listening to the
 * player's data.
 */
#include "core/player/local_data_manager.h"
#include "core/popups/popup_frame.h"
#include "level/hud/goal_row.h"
#include "level/popups/pre_failed_new.h"
#include "platform/data/format.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// The player's coins, which a purchase in the shop on top may change.
class CoinBalance : public Component {
 public:
  // Show runs at once as well, so that the figure is there before the first update arrives.
  void OnEnable() override {
    LocalDataManager::Instance().UserData().MainUIUpdateCallback.Add(*this, &CoinBalance::Show);
    Show();
  }
  // Must mirror OnEnable, or a hidden balance would stay registered and a second enabling would
  // register it again.
  void OnDisable() override { LocalDataManager::Instance().UserData().MainUIUpdateCallback.Remove(*this); }

 private:
  void Show() {
    GetNode().Get<Text>()->SetText(Format("{0:n0}", LocalDataManager::Instance().UserData().CoinsCount()));
  }
};

// The row of what is gained is returned for more to be added to it.
Node& AddChoice(PreFailedNew::Choice& choice, Node& row, std::string_view name, float width) {
  choice.panel = Kit::Group(row, name, {.size = {width, 430}});
  Kit::Glow(choice.panel, "Glow", {.at = {0, 90}, .size = {380, 380}});
  // The row starts with a single gain. The coin choice adds a plus sign and the bonus boosters to
  // it; the ad choice ignores the returned row.
  Node& gains = Kit::Row(choice.panel, "Gains", {.at = {0, 90}}, 0)->GetNode();
  const auto gain = Kit::IconCount(gains, "Gain", "", {.size = {210, 210}});
  choice.icon = gain.icon;
  choice.amount = gain.amount;
  return gains;
}

Ref<Button> AddButton(const PreFailedNew::Choice& choice, std::string_view name, Kit::Tone tone,
                      const Kit::Label& label, std::string_view icon) {
  // The width follows the panel, 310 in the ad panel of 320 and 470 in the coin panel of 480, so
  // AddChoice must have made the panel first.
  return Kit::PriceButton(choice.panel, name, tone, {.at = {0, -126}, .size = {choice.panel->Size().x - 10, 156}},
                          label, {}, icon);
}

void AddAdChoice(PreFailedNew& popup, Node& choices) {
  AddChoice(popup.ads, choices, "Ads", 320);
  // Despite the field's name this is a picture with no click handler; the button that starts the
  // ad is the next one.
  popup.adsButton =
      Kit::Picture(popup.ads.panel, "Video", "kit/video", {.at = {110, 200}, .size = {96, 96}})->GetNode();
  popup.adsPanelAdsButton = AddButton(popup.ads, "WatchAds", Kit::Gold, {}, "kit/video");
  popup.adsPanelAdsButton->onClick.Add(popup, &PreFailedNew::OnAdClick);
  // This note, the one after it and the watch button share one spot, so the popup has to show one
  // of them at a time. The later note starts hidden.
  popup.adsPanelAdsNoAds = Kit::Note(popup.ads.panel, "NoAds", {.at = {0, -126}}, "strContinueNoAds")->GetNode();
  popup.adsPanelAdsAvailableIn =
      Kit::Note(popup.ads.panel, "AvailableIn", {.at = {0, -126}}, "strContinueAdsLater")->GetNode().SetActive(false);
}

void AddCoinChoice(PreFailedNew& popup, Node& choices) {
  Node& gains = AddChoice(popup.coins, choices, "Coins", 480);
  popup.bonusPlus = Kit::Title(gains, "Plus", {.size = {60, 100}}, Kit::Literal("+"), {.size = 80})->GetNode();
  popup.bonusBoosters = Kit::Row(gains, "Bonus", {.size = {150, 150}}, 0)->GetNode();
  // A child of the coin panel, not of the row, so it takes no room there and leaves the two panels
  // as first and second child. At -252 it sits in the middle of the gap: half the panel's 480 is
  // 240, and half the gap of 24 is 12.
  popup.divider =
      Kit::Caption(popup.coins.panel, "Or", {.at = {-252, 60}, .size = {90, 70}}, "strContinueOr")->GetNode();
  popup.continueButton = AddButton(popup.coins, "Continue", Kit::Green, "strPlayOn", "kit/coin");
  popup.continueButton->onClick.Add(popup, &PreFailedNew::Continue);
}

}  // namespace

void PreFailedLayout(Node& root, bool powerRush) {
  auto& popup = root.Add<PreFailedNew>();
  // The extra height for the warning card, which is 190 high and leaves 20 of space. The window
  // grows from 1020 to 1230, and what hangs from the top below the card moves down by the same
  // amount: the goals from -166 to -376, the progress bar from -342 to -552.
  const float warningHeight = powerRush ? 210 : 0;
  const auto frame =
      AddPopupFrame(popup, {.size = {960, 1020 + warningHeight}, .frame = powerRush ? Kit::Purple : Kit::Blue});
  popup.title = frame.title;
  Kit::Pill(frame.window, "Balance", "kit/coin", {.at = {0, 170}, .anchor = Kit::Top})
      .label->GetNode()
      .Add<CoinBalance>();

  if (powerRush) {
    const auto card =
        Kit::Card(frame.content, "PowerRush", Kit::Purple, {.at = {0, -136}, .size = {800, 190}, .anchor = Kit::Top});
    // Set in this branch alone, so in the plain variant tierSprite stays empty and must be tested
    // before use.
    popup.tierSprite = Kit::Picture(card, "Tier", "", {.at = {-300, 4}, .size = {156, 156}});
    Kit::Body(card, "Label", {.at = {86, 4}, .size = {570, 150}}, "strContinueLoseRush");
  }
  const auto well =
      Kit::Well(frame.content, "GoalsWell", {.at = {0, -166 - warningHeight}, .size = {800, 240}, .anchor = Kit::Top});
  popup.goalsPanel = AddGoalRow(well->GetNode(), 770);
  popup.goalsProgressBar = Kit::ProgressBar(frame.content, "Progress", Kit::Green,
                                            {.at = {0, -342 - warningHeight}, .size = {800, 68}, .anchor = Kit::Top});

  // Anchored to the bottom, so the warning height does not enter here.
  popup.boostersMainPanel = Kit::Row(frame.content, "Choices", {.at = {0, 256}, .anchor = Kit::Bottom}, 24)->GetNode();
  // The ad choice must be added before the coin choice, because boostersMainPanel promises its
  // children in that order.
  AddAdChoice(popup, *popup.boostersMainPanel);
  AddCoinChoice(popup, *popup.boostersMainPanel);

  // Hangs below the window's lower edge, as the balance sits above its upper one. No handle is
  // kept, since nothing about it changes later.
  Kit::Button(frame.window, "ViewBoard", Kit::Blue, {.at = {0, -100}, .size = {480, 124}, .anchor = Kit::Bottom},
              "strViewBoard", "emoji/eyes")
      ->onClick.Add(popup, &PreFailedNew::TapToViewDelegate);
}

Node& AddBonusBooster(Node& bonusBoosters, const Sprite& picture) {
  // Made without a picture path because the caller already holds the sprite. The node is returned
  // so that the caller can remove it again.
  const auto booster = Kit::Picture(bonusBoosters, "BonusBooster", "", {.size = {136, 136}});
  booster->sprite = picture;
  return booster->GetNode();
}

}  // namespace Quindle
