#include <gtest/gtest.h>

#include <filesystem>

namespace Quindle {
namespace {

// A failure names the file of this checkout, where the tests run, even when the object came from another's build.
TEST(SourcePaths, AFailureNamesTheFileOfThisCheckout) {
  const std::filesystem::path named = __FILE__;
  EXPECT_TRUE(named.is_relative()) << named;
  EXPECT_TRUE(std::filesystem::exists(named)) << named;
  EXPECT_EQ(std::filesystem::weakly_canonical(named),
            std::filesystem::current_path() / "tests/platform/build/source_paths_test.cpp");
}

}  // namespace
}  // namespace Quindle
