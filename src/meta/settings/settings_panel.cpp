/*
 * Drives the settings popup: each showing reads the stored volumes, the account and the name
 * afresh, and the handlers write changes back as they are made. Logging out first syncs the save
 * store, then opens a confirmation a moment later. Deleting a profile runs through a confirmation,
 * a loading popup, the request and DeleProfileCallback. Steps that may outlast the panel run on
 * PopupManager or in functions that need no panel.
 */
#include "meta/settings/settings_panel.h"

#include "core/account/offline_gs_manager.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/dialogs/dialogs.h"
#include "core/dialogs/open_link.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/sound/music_base.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/utility.h"
#include "meta/settings/support_mail.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "platform/kit/kit.h"
#include "platform/ui/image.h"
#include "social/sign_in/account_switch.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {
namespace {

// Lets the upload of the save store leave before the player can sign out.
constexpr float SYNC_SECONDS = 0.1f;

void OpenOnTop(eGamePopups popup) { OpenPopup(popup, {}, false, true); }

// Tells the player as well as the caller, so a handler can simply return on false.
bool RequireNetwork() {
  if (!Utility::CheckInternet()) Dialogs::ShowNoInternet();
  return Utility::CheckInternet();
}

// With a segment called SEGMENT_X and 7 skill points the label ends in "_X_7". A name without the
// prefix is kept whole.
std::string VersionLabel() {
  constexpr std::string_view PREFIX = "SEGMENT_";
  std::string segment = EnumName(Player().UserSegment());
  if (segment.starts_with(PREFIX)) segment.erase(0, PREFIX.size());
  return fmt::format("v{}_{}_{}", BuildSettings::Instance().version, segment, Prefs::GetInt("SkillPoints"));
}

}  // namespace

// At every showing, since the other panel may have changed these meanwhile.
void SettingsPanel::OnEnable() {
  // The toggles mean "off", so a volume of zero turns them on. They are set silently to keep
  // MusicOff and SoundOff from running just because the panel opened.
  musicToggle->SetOnSilently(Prefs::GetFloat("Music") <= 0);
  soundToggle->SetOnSilently(Prefs::GetFloat("Sound") <= 0);
  ShowAccount();
  nameField->SetText(Player().PlayerName());
  appVersion->SetText(VersionLabel());
  deleteProfileBtn->SetActive(
      LoadedGameConfigurations::Instance().MiscellaneousConfigs()->FeatureSwitchConfig.DeleteProfile);
  // Paired with the removal in OnDisable; without it, each showing would add another listener.
  OfflineGSManager::Instance()->OnUserConnectedToGS.Add(*this, RestartAfterSignIn);
}

void SettingsPanel::OnDisable() {
  // The manager can be gone by the time the panel is disabled, so it is tested here.
  if (OfflineGSManager* account = OfflineGSManager::Instance()) account->OnUserConnectedToGS.Remove(*this);
}

void SettingsPanel::ShowAccount() {
  // Facebook comes first: if both providers are logged in, the label, icon and colours are
  // Facebook's. With neither, the label reads Google, but the button is hidden.
  const bool facebook = FacebookAuthManager::IsLoggedIn();
  const bool signedIn = facebook || GoogleAuthManager::IsUserLoggegIn();
  CloudSaveButton->SetActive(!signedIn);
  LogOutButton->SetActive(signedIn);
  Kit::LabelOf(LogOutButton)->SetText(Localized("strSettingsLogOutOf", facebook ? "Facebook" : "Google"));
  logOutButtonIcon->SetSprite(facebook ? fbIcon : googleIcon);
  WearProviderColours(facebook);
  // With Facebook logged in, the log-out button does the same.
  m_facebookButton->SetActive(!facebook);
  const std::string& id = OfflineGSManager::Instance()->UserID();
  // Without an id the line is blank, not a caption with nothing after it.
  PlayerId->SetLiteral(id.empty() ? "" : Localized("strSettingsPlayerId", id));
}

// As laid out, Facebook's blue with white type; for Google, white with brown type.
void SettingsPanel::WearProviderColours(bool facebook) {
  // One button serves both providers, so sprite, colour, outline and drop are all set in either
  // case; a value set for one alone would linger after a change of account. The outline and drop
  // for Facebook come back from m_facebookLabel.
  LogOutButton->Get<Image>()->SetSprite(Kit::ToneSprite("button", facebook ? Kit::Blue : Kit::Cream));
  Text& label = *Kit::LabelOf(LogOutButton);
  label.color = facebook ? Color::White() : Kit::INK;
  label.format.outline = facebook ? m_facebookLabel.outline : 0;
  label.format.drop = facebook ? m_facebookLabel.drop : 0;
}

void SettingsPanel::MusicOff(bool isOn) {
  // On means muted. Turning it off restores the music's own maximum, which need not be 1.
  if (MusicBase* music = MusicBase::Instance()) music->SetMusicVolume(isOn ? 0 : music->MaxVolume());
}

void SettingsPanel::SoundOff(bool isOn) {
  SoundBase::SetVolume(isOn ? 0 : 1);
  // Stores the volume now in force, from which OnEnable works out the toggle at the next showing.
  Prefs::SetFloat("Sound", SoundBase::Volume());
  Prefs::Save();
}

void SettingsPanel::OnLanguage() {
  OpenOnTop(eGamePopups::LANG_POPUP);
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void SettingsPanel::OnRateUs() {
  OpenOnTop(eGamePopups::RATE_APP);
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void SettingsPanel::OnHelp() { OpenOnTop(eGamePopups::HELP_POPUP); }

void SettingsPanel::OnCreditsClick() {
  // Settings close before the credits open, whereas the language, rating and help popups open over
  // them.
  ClosePopup();
  OpenOnTop(eGamePopups::CREDITS_POPUP);
}

void SettingsPanel::OnPrivacyPolicy() { OpenLink(BuildSettings::Instance().privacyPolicyAddress); }

void SettingsPanel::OnSupportClick() { OpenSupportMail(); }

void SettingsPanel::OnCloudSaveButton() { OpenOnTop(eGamePopups::SOCIAL_AUTHENTICATION_POPUP); }

void SettingsPanel::OnFacebookButton() {
  if (!RequireNetwork()) return;
  // The panel closes after either choice. The log-out confirmation still appears, because its
  // delay runs on PopupManager.
  FacebookAuthManager::IsLoggedIn() ? AskToLogOut() : AuthenticationManager::Instance()->ConnectFacebook();
  ClosePopup();
}

void SettingsPanel::OnLogOutButton() {
  // The network is checked first, so a player who is offline gets the dialog in any case. The
  // login is checked again because it may have ended since the button was shown.
  if (RequireNetwork() && (FacebookAuthManager::IsLoggedIn() || GoogleAuthManager::IsUserLoggegIn())) AskToLogOut();
}

void SettingsPanel::AskToLogOut() {
  CustomDataManager::Instance()->SyncPendingData();
  // Must not be scheduled on this panel, which OnFacebookButton closes right after calling here.
  PopupManager::Instance()->CallLater(SYNC_SECONDS, [] { OpenOnTop(eGamePopups::LOGOUT_CONFIRMATION); });
}

void SettingsPanel::OnNameChanged(const std::string& text) {
  // An empty entry keeps the old name, and an unchanged one causes neither a write nor a new user
  // property.
  if (text.empty() || text == Player().PlayerName()) return;
  Player().SetPlayerName(text);
  CustomAnalyticsEvent::SetUserProperty("player_name", text);
}

void SettingsPanel::OnDeleteProfile() {
  if (!RequireNetwork()) return ClosePopup();
  // Bound to the panel because the deletion routine is started on it; a confirmation that comes
  // after the panel is gone starts nothing.
  Dialogs::Confirm({.onConfirm = BoundTo(*this, [this] { StartRoutine(AwaitDeletion()); }),
                    .title = Localized("strDeleteProfile"),
                    .info = Localized("strDeleteProfileConfirm"),
                    .confirmLabel = Localized("strDelete"),
                    .cancelLabel = Localized("strNo")},
                   Dialogs::FORCED);
}

// The answer can be quicker than the loading popup's opening, and only an open popup can be popped.
Routine SettingsPanel::AwaitDeletion() {
  OpenOnTop(eGamePopups::INDEFINITE_LOADING_POPUP);
  co_await Until{[] { return PopupManager::Instance()->IsPopupOpened(eGamePopups::INDEFINITE_LOADING_POPUP); }};
  // The callback is a static function, so the answer can be handled even if the panel no longer
  // exists.
  OfflineGSManager::Instance()->DeleteProfile(DeleProfileCallback);
}

void SettingsPanel::DeleProfileCallback(bool deleted) {
  if (!deleted) {
    // Takes away the loading popup that AwaitDeletion opened. The failure path ends here, with the
    // player still signed in.
    if (PopupManager* popups = PopupManager::Instance()) popups->PopFromStack();
    return Dialogs::ShowNoInternet();
  }
  // Logged while the player is still signed in; the next line ends that.
  CustomAnalyticsEvent::LogEvent("event_delete_profile", AnalyticsParameters{});
  SignOutAndReset();
  Dialogs::ShowMessage({.titleId = "strDeleteProfile",
                        .messageId = "strDeleteProfileFeedback",
                        .buttonId = "strContinue",
                        .action = [] { PopupManager::Instance()->StartRoutine(LoadSplashOnceSignedOut()); },
                        .mandatory = true},
                       Dialogs::FORCED);
}

void SettingsPanel::ClosePopup() {
  // Does nothing when the panel is not shown inside a popup.
  if (m_popup) m_popup->ClosePopup(true);
}

}  // namespace Quindle
