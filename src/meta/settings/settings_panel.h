// The player's settings. The settings popup and the settings page each hold one of these, and so act alike.
#pragma once

#include <string>

#include "core/popups/base_popup.h"
#include "platform/kit/place.h"

namespace Quindle {

class Button;
class Image;
class InputField;
class Text;
class Toggle;

class SettingsPanel : public Component {
 public:
  // On means muted.
  void MusicOff(bool isOn);
  void SoundOff(bool isOn);
  void OnLanguage();
  void OnRateUs();
  void OnHelp();
  void OnCreditsClick();
  void OnPrivacyPolicy();
  void OnSupportClick();
  void OnCloudSaveButton();
  void OnFacebookButton();
  void OnLogOutButton();
  void OnNameChanged(const std::string& text);
  void OnDeleteProfile();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend SettingsPanel& AddSettingsPanel(Node& parent, const Kit::Place& place, Ref<BasePopup> popup);

  void ShowAccount();
  void ClosePopup();
  void AskToLogOut();
  Routine AwaitDeletion();
  static void DeleProfileCallback(bool deleted);

  // None on the page.
  Ref<BasePopup> m_popup;
  Ref<Node> CloudSaveButton;
  Ref<Node> LogOutButton;
  // Shows the provider that the account is bound to.
  Ref<Image> logOutButtonIcon;
  std::string fbIcon;
  std::string googleIcon;
  Ref<Node> m_facebookButton;
  Ref<Text> PlayerId;
  Ref<InputField> nameField;
  Ref<Toggle> musicToggle;
  Ref<Toggle> soundToggle;
  Ref<Text> appVersion;
  Ref<Node> deleteProfileBtn;
};

// A list 800 wide, on paper.
SettingsPanel& AddSettingsPanel(Node& parent, const Kit::Place& place, Ref<BasePopup> popup);

}  // namespace Quindle
