#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Quindle {
namespace {

namespace fs = std::filesystem;

// Sets a variable, or unsets it, until the end of the scope.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : m_name(name) {
    if (const char* was = std::getenv(name)) m_was = was;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~Variable() { m_was ? setenv(m_name, m_was->c_str(), 1) : unsetenv(m_name); }

 private:
  const char* m_name;
  std::optional<std::string> m_was;
};

// As on a first start on a bare system, with no runtime folder of the user's login, whether or not there is a device.
TEST(Mixer, LeavesNothingOfTheSoundServersClientBehind) {
  std::string scratch = fs::temp_directory_path() / "quindle-XXXXXX";
  ASSERT_TRUE(mkdtemp(scratch.data()));
  const std::string home = scratch + "/home", temporary = scratch + "/tmp";
  fs::create_directory(home);
  fs::create_directory(temporary);
  {
    const Variable homeFolder("HOME", home), temporaryFolder("TMPDIR", temporary),
        configuration("XDG_CONFIG_HOME", std::nullopt), runtime("XDG_RUNTIME_DIR", std::nullopt),
        soundRuntime("PULSE_RUNTIME_PATH", std::nullopt);
    Mixer::Open().reset();
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
    if (entry.path() == home || entry.path() == temporary) continue;
    left.push_back(entry.path().lexically_relative(scratch));
    // The folder that a link points into, which the client made in the system's temporary folder.
    if (entry.is_symlink()) fs::remove_all(fs::read_symlink(entry.path()));
  }
  fs::remove_all(scratch);
  EXPECT_EQ(left, std::vector<std::string>());
}

}  // namespace
}  // namespace Quindle
