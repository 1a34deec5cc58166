/*
 * Checks how the device layer deals with the desktop around it: links, installed apps, the locale
 * and sound. The tests arrange that desktop through environment variables and small files in the
 * data folder, so results do not hang on the machine's own setup. Opening a link has two outcomes,
 * the immediate return value and a failure that may be reported later on the main thread.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/main_thread.h"
#include "platform/data/files.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
  Device& device = Device::Instance();
  for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", ""}) EXPECT_FALSE(device.OpenUrl(link)) << link;
  EXPECT_TRUE(device.OpenUrl("https://example.org/a b;c"));
  EXPECT_THAT(device.OpenedUrls(), testing::ElementsAre("https://example.org/a b;c"));
}

TEST_F(DeviceTest, ALinkFailsLaterWhenTheDesktopHasNoOpenerOrItsOpenerGivesUp) {
  Device& device = Device::Instance();
  device.SetAttended(true);
  const std::string path = std::getenv("PATH");
  const std::filesystem::path programs = Files::DataFolder() + "/programs";
  std::filesystem::create_directories(programs);
  // With this folder as the whole PATH, no opener of the machine's own can be found. The script
  // below still runs, since it names its shell by full path and uses nothing but what is built
  // into the shell.
  setenv("PATH", programs.c_str(), 1);
  // Without an opener the call returns false and the failure follows. With "exit 3" it returns
  // true, because the program did start, and the failure follows once it has ended.
  for (const auto& [opener, fails] : {std::pair<std::string, bool>("", true), {"exit 0", false}, {"exit 3", true}}) {
    std::filesystem::remove(programs / "xdg-open");
    // The mark of an earlier round would make this one look settled before its opener had run.
    std::filesystem::remove(programs / "xdg-open.ran");
    if (!opener.empty()) {
      ASSERT_TRUE(Files::Write("programs/xdg-open", "#!/bin/sh\n: >\"$0.ran\"\n" + opener + "\n"));
      std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_exec,
                                   std::filesystem::perm_options::add);
    }
    int failures = 0;
    EXPECT_EQ(device.OpenUrl("https://example.org", [&] { ++failures; }), !opener.empty()) << opener;
    EXPECT_EQ(failures, 0) << "never inside the call";
    // The opener runs as a process of its own, which a busy machine may take a while to start: the failure, or for an
    // opener that succeeds, its having run.
    const auto settled = [&] { return failures > 0 || (!fails && std::filesystem::exists(programs / "xdg-open.ran")); };
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !settled() && std::chrono::steady_clock::now() < giveUp;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // No frames run in this loop, so the main thread's queue is emptied by hand to let a failure
      // reach its callback.
      MainThread::Drain();
    }
    EXPECT_EQ(failures, fails ? 1 : 0) << opener;
  }
  setenv("PATH", path.c_str(), 1);
  device.SetAttended(false);
}

TEST_F(DeviceTest, FindsAnInstalledAppOnlyByAPlainId) {
  ASSERT_TRUE(Files::Write("applications/org.example.Game.desktop", "[Desktop Entry]"));
  // Lies exactly where "../org.example.Other" would lead from the applications folder, so that id
  // is refused for its form and not because the file is missing.
  ASSERT_TRUE(Files::Write("org.example.Other.desktop", "[Desktop Entry]"));
  setenv("XDG_DATA_HOME", Files::DataFolder().c_str(), 1);
  // Keeps the apps installed on the machine out of the search.
  setenv("XDG_DATA_DIRS", "/nonexistent", 1);
  const std::pair<const char*, bool> cases[] = {
      {"org.example.Game", true}, {"org.example.Gone", false}, {"../org.example.Other", false}, {"", false}};
  for (const auto& [id, installed] : cases) EXPECT_EQ(Device::Instance().IsAppInstalled(id), installed) << id;
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_DATA_DIRS");
}

TEST_F(DeviceTest, ReadsLanguageAndCountryFromTheLocale) {
  // The encoding after the dot and the modifier after the @ are ignored. For Chinese the country
  // decides the script, and the C locale names neither language nor country.
  const char* cases[][3] = {{"es_MX.UTF-8", "Spanish", "MX"},
                            {"de_DE@euro", "German", "DE"},
                            {"zh_TW", "ChineseTraditional", "TW"},
                            {"C.UTF-8", "Unknown", ""}};
  for (const auto& [locale, language, country] : cases) {
    Device::Instance().SetLocale(locale);
    EXPECT_EQ(Device::Instance().Language(), language);
    EXPECT_EQ(Device::Instance().Country(), country);
  }
}

TEST_F(DeviceTest, ASourceBehavesAlikeWithAndWithoutAnAudioDevice) {
  for (const char* driver : {"absent", "dummy"}) {
    // SDL has no driver called "absent", so opening fails, while "dummy" opens without any
    // hardware. The variable must be set before Open.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::Instance().Open();
    AudioSource effects, music;
    music.SetLoop(true);
    music.SetClip(AudioClip::Named("music_home"));
    music.Play();
    effects.SetPitch(2);
    effects.SetClip(AudioClip::Named("click"));
    effects.Play();
    EXPECT_TRUE(effects.IsPlaying());
    // At pitch 2 the clip lasts half its length; the rest is a small margin.
    RunFor(effects.Clip().Length() / 2 + 0.02);
    EXPECT_FALSE(effects.IsPlaying());
    // One step longer than the whole clip must wrap a looping source round, not end it.
    engine.Step(music.Clip().Length() + 1);
    EXPECT_TRUE(music.IsPlaying());
  }
}

}  // namespace
}  // namespace Quindle
