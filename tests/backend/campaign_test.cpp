#include "backend/connect/campaign.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "driver/temporary_folder.h"

namespace Quindle::Backend {
namespace {

// The bound is read once for many rows, yet follows the bundle that the server hands out when it goes.
TEST(Campaign, FollowsTheServedBundleWhenItIsRemoved) {
  const TemporaryFolder folder;
  ServerOptions options;
  options.content.Open(Resources::DefaultFolder());
  options.content.Override("ExternalSystem/DefaultConfigs/MISCELLANEOUS_CONFIG", R"({"MaxLevels": 5})");
  options.bundleFile = folder.Path() + "/bundle.zip";
  std::filesystem::copy_file(options.content.Folder() + "/bundle.zip", options.bundleFile);
  const Campaign campaign(options);

  const int served = campaign.LastLevel();
  EXPECT_GT(served, 5);
  for (int row = 0; row < 100'000; ++row) ASSERT_EQ(campaign.LastLevel(), served);
  std::filesystem::remove(options.bundleFile);
  for (int waited = 0; waited < 1000 && campaign.LastLevel() == served; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(campaign.LastLevel(), 5);
}

}  // namespace
}  // namespace Quindle::Backend
