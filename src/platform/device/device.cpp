/*
 * Answers questions about the machine and its user, and hands links and notifications to desktop
 * programs. The id and secret are read or created at first use and then kept in the object.
 * `SetAttended` decides whether desktop programs are started at all; links that pass the scheme
 * check and all notifications are recorded either way.
 */
#include "platform/device/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/data/files.h"
#include "platform/device/process.h"

namespace Quindle {
namespace {

constexpr std::string_view ID_FILE = "device_id";
constexpr std::size_t ID_LENGTH = 32;
constexpr std::string_view SECRET_FILE = "device_secret";
constexpr std::size_t SECRET_LENGTH = 64;
constexpr std::string_view LINK_SCHEMES[] = {"http://", "https://", "mailto:"};

// Locale codes with the names reported for them. Two codes may share a name, as "sr" and "hr" do;
// Traditional Chinese depends on the country and is chosen in `SetLocale`.
constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"}, {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},        {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},    {"zh", "ChineseSimplified"}};

std::string Environment(const char* name, const std::string& fallback = {}) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// Not the game's generator: two players with one seed must still be two devices.
std::string RandomHex(std::size_t length) {
  // Each draw gives eight digits, zeros in front included, so 32 digits take four draws. The cut
  // at the end serves lengths that are no multiple of eight.
  std::random_device entropy;
  std::string digits;
  while (digits.size() < length) digits += fmt::format("{:08x}", entropy());
  return digits.substr(0, length);
}

// Kept in the data folder, whose files only their owner can read.
std::string KeptRandom(std::string_view file, std::size_t length, const char* what) {
  std::string value = Files::Read(file).value_or("");
  // A missing file and one of the wrong length are treated alike: a new value is made and stored.
  // If storing fails the value still serves this launch, but the next one will make another.
  if (value.size() != length) {
    value = RandomHex(length);
    if (!Files::Write(file, value)) Log::Warning("Cannot store the {}", what);
  }
  return value;
}

utsname System() {
  // Zeroed first, so that the fields are empty texts if `uname` fails.
  utsname system{};
  uname(&system);
  return system;
}

}  // namespace

Device& Device::Instance() { return PerLaunch<Device>(); }

const std::string& Device::Id() {
  if (m_id.empty()) m_id = KeptRandom(ID_FILE, ID_LENGTH, "device id");
  return m_id;
}

const std::string& Device::Secret() {
  if (m_secret.empty()) m_secret = KeptRandom(SECRET_FILE, SECRET_LENGTH, "device secret");
  return m_secret;
}

std::string Device::Model() const { return fmt::format("Desktop ({})", System().machine); }

std::string Device::OperatingSystem() const { return fmt::format("{} {}", System().sysname, System().release); }

// Pages times page size gives bytes, and the shift by 20 turns them into megabytes: 2097152 pages
// of 4096 bytes give 8192.
int Device::MemoryMegabytes() const { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

void Device::SetLocale(std::string_view locale) {
  // Drops the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR", then code "pt" and country
  // "BR".
  locale = locale.substr(0, locale.find_first_of(".@"));
  const auto separator = locale.find('_');
  const std::string_view code = locale.substr(0, separator);
  // Without the test, `npos + 1` would wrap to 0 and "de" would get its own first letters as its
  // country.
  m_country = separator == locale.npos ? "" : locale.substr(separator + 1, 2);

  const auto known = std::ranges::find(LANGUAGES, code, [](const auto& language) { return language.first; });
  m_language = known == std::end(LANGUAGES) ? "Unknown" : known->second;
  if (code == "zh" && (m_country == "TW" || m_country == "HK")) m_language = "ChineseTraditional";
}

bool Device::IsAppInstalled(std::string_view appId) const {
  // It becomes part of a file name.
  if (!Files::IsPlainName(appId)) return false;

  // The user's own folder comes first, then the system's, each with the usual default when its
  // variable is unset or empty.
  std::istringstream folders(Environment("XDG_DATA_HOME", Environment("HOME") + "/.local/share") + ":" +
                             Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  for (std::string folder; std::getline(folders, folder, ':');) {
    // Taking the error code keeps an unreadable folder from throwing; the search goes on with the
    // next one.
    std::error_code unreadable;
    if (std::filesystem::exists(fmt::format("{}/applications/{}.desktop", folder, appId), unreadable)) return true;
  }
  return false;
}

// False means that the link was refused or could not be handed over. True means only that the
// opener started, or that an unattended run is set to open links; a later error of the opener
// arrives through `failed`. A refused link does not call `failed`.
bool Device::OpenUrl(const std::string& url, std::function<void()> failed) {
  if (std::ranges::none_of(LINK_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
    Log::Warning("Refused to open the link {}", url);
    return false;
  }
  m_openedUrls.push_back(url);
  // Posts even when the failure is known at once, so `failed` runs from the main thread's queue
  // and not inside `OpenUrl`. It may be empty, which is tested there.
  const auto fail = [main = MainThread::GetHandle(), url, failed = std::move(failed)] {
    main.Post([url, failed] {
      Log::Warning("The desktop has no program to open {}", url);
      if (failed) failed();
    });
  };
  if (!m_attended) {
    if (!m_opensLinks) fail();
    return m_opensLinks;
  }
  // The opener itself ends with an error when nothing on the desktop handles the link.
  if (StartProcess({"xdg-open", url}, [fail](bool opened) {
        if (!opened) fail();
      }))
    return true;
  fail();
  return false;
}

void Device::ShowNotification(const std::string& title, const std::string& text) {
  m_shownNotifications.push_back({title, text});
  // After "--" a title that begins with a dash is still read as a title.
  if (m_attended && !StartProcess({"notify-send", "--app-name=Quindle Pets", "--", title, text})) {
    Log::Warning("The desktop has no program to show notifications");
  }
}

void Device::SetAttended(bool attended) {
  m_attended = attended;
  // LC_ALL goes before LC_MESSAGES and that before LANG, each passed over when empty. Turning
  // attendance off keeps the locale last set.
  if (attended) SetLocale(Environment("LC_ALL", Environment("LC_MESSAGES", Environment("LANG"))));
}

}  // namespace Quindle
