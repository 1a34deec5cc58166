// The machine that the game runs on, as the game sees it. One for each launch.
//
// Until SetAttended(true), which only the windowed game calls, nothing leaves the process: links and notifications
// are recorded for tests and the driver to read, and the language is English.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

class Device {
 public:
  static Device& Instance();

  // 32 hexadecimal digits: the same at every launch on one data folder, and different for each folder.
  const std::string& Id();
  // 64 hexadecimal digits, kept like the id: what signs a guest in to the backend. Nothing else may see it.
  const std::string& Secret();
  std::string Model() const;
  std::string OperatingSystem() const;
  int MemoryMegabytes() const;

  // True unless the game was asked to be offline.
  bool IsReachable() const { return m_reachable; }
  void SetReachable(bool reachable) { m_reachable = reachable; }

  // The English name of the user's language ("Spanish", "ChineseSimplified"), or "Unknown".
  const std::string& Language() const { return m_language; }
  void SetLanguage(std::string language) { m_language = std::move(language); }
  // The two capital letters of the user's country, or empty.
  const std::string& Country() const { return m_country; }
  // Takes language and country from a locale name such as "es_MX.UTF-8".
  void SetLocale(std::string_view locale);

  // Whether the desktop has an application with this id ("org.example.Game").
  bool IsAppInstalled(std::string_view appId) const;

  // Hands an http, https or mailto link to the desktop; any other link is refused with a warning. `failed` runs on the
  // main thread, never inside the call, when the desktop has no program that opens the link: at once, or once its
  // opener has given up.
  bool OpenUrl(const std::string& url, std::function<void()> failed = {});
  // Unattended, links are only recorded; this makes them fail as they do on a desktop that cannot open them.
  void SetOpensLinks(bool opens) { m_opensLinks = opens; }
  const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }

  struct Notification {
    std::string title;
    std::string text;
  };
  void ShowNotification(const std::string& title, const std::string& text);
  const std::vector<Notification>& ShownNotifications() const { return m_shownNotifications; }

  // Connects the device to the person's desktop, and takes their locale from the environment.
  void SetAttended(bool attended);
  bool IsAttended() const { return m_attended; }

 private:
  std::string m_id;
  std::string m_secret;
  std::string m_language = "English";
  std::string m_country = "US";
  std::vector<std::string> m_openedUrls;
  std::vector<Notification> m_shownNotifications;
  bool m_reachable = true;
  bool m_attended = false;
  bool m_opensLinks = true;
};

}  // namespace Quindle
