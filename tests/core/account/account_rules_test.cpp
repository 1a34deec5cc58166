#include "core/account/config_bundle_loader.h"
#include "core/account/progress_reconciliation.h"
#include "core/web/file_downloader.h"
#include "core/web/rest_request_manager.h"
#include "platform/data/files.h"
#include "platform/net/http.h"
#include "platform/time/date_time.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

TEST(ProgressReconciliation, AsksOnlyWhenAnotherDeviceHasOtherProgress) {
  const auto copy = [](const char* device, const char* level, const char* coins) {
    return Json::Object({{"LastDataSyncDeviceId", device}, {"CurrentMatchThreeLevel", level}, {"CoinsCount", coins}});
  };
  const std::tuple<Json, Progress, Reconciliation> cases[] = {
      {Json(), {1, 150}, Reconciliation::UploadAll},
      {copy("", "30", "2000"), {12, 400}, Reconciliation::UploadAll},
      {copy("other", "30", "2000"), {1, 150}, Reconciliation::LoadServerCopy},
      {copy("other", "30", "400"), {12, 400}, Reconciliation::AskPlayer},
      {copy("other", "1", "150"), {1, 151}, Reconciliation::AskPlayer},
      {copy("other", "junk", ""), {12, 400}, Reconciliation::AskPlayer},
      {copy("other", "12", "400"), {12, 400}, Reconciliation::UploadChanges},
      {copy("this", "30", "2000"), {1, 150}, Reconciliation::LoadServerCopy},
      {copy("this", "30", "2000"), {12, 400}, Reconciliation::UploadChanges},
  };
  for (const auto& [server, local, expected] : cases) {
    EXPECT_EQ(DecideReconciliation(server, local, "this", false), expected) << server.Dump();
  }
}

TEST(BundleVersion, CountsSecondsFrom2019WithHalvesToEven) {
  const std::int64_t start = DateTime(2019, 1, 1).ToUnixMilliseconds();
  EXPECT_EQ(BundleVersionOf(start + 86'400'000), 86400u);
  EXPECT_EQ(BundleVersionOf(start + 1500), 2u);
  EXPECT_EQ(BundleVersionOf(start + 2500), 2u);
  EXPECT_FALSE(BundleVersionOf(0));
  EXPECT_FALSE(BundleVersionOf(start + (std::int64_t{1000} << 32)));
}

using FileDownloaderTest = EngineTest;

TEST_F(FileDownloaderTest, WritesOnlyWhatArrivedWhereItMayAndAlwaysCallsBackOnce) {
  Http::Route("http://pictures/", [](const std::string& name, const HttpCallback& answer) {
    answer(name == "good" ? HttpResponse{200, "picture"} : HttpResponse{404, "not found", "HTTP status 404"});
  });
  Files::Write("data.bin", "save");
  Files::Write("Offers/old", "old");
  const std::pair<const char*, const char*> downloads[] = {
      {"http://pictures/good", "PromoAssets/new"},    {"http://pictures/gone", "Offers/old"},
      {"http://pictures/good", "Offers/../data.bin"}, {"http://pictures/good", "/tmp/quindle-escaped"},
      {"file:///etc/passwd", "Offers/secret"},
  };
  for (const auto& [url, path] : downloads) {
    int calls = 0;
    FileDownloader::InitDownload(url, path, [&] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 1) << path;
  }
  EXPECT_EQ(Files::Read("PromoAssets/new"), "picture");
  EXPECT_EQ(Files::Read("Offers/old"), "old");
  EXPECT_EQ(Files::Read("data.bin"), "save");
  EXPECT_FALSE(Files::Exists("Offers/secret"));
  EXPECT_FALSE(ReadWholeFile("/tmp/quindle-escaped"));
}

TEST_F(FileDownloaderTest, DownloadsStartedTogetherEndApart) {
  std::map<std::string, HttpCallback> waiting;
  Http::Route("http://pictures/", [&](const std::string& name, HttpCallback answer) { waiting[name] = answer; });
  std::string heard;
  FileDownloader::InitDownload("http://pictures/a", "New/Deeper/a.png", [&] { heard += "a"; });
  FileDownloader::InitDownload("http://pictures/b", "New/b.png", [&] { heard += "b"; });
  Frames(2);
  ASSERT_EQ(waiting.size(), 2u);

  waiting["b"]({500, "", "HTTP status 500"});
  Frames(2);
  EXPECT_EQ(heard, "b");
  waiting["a"]({200, "picture a"});
  Frames(2);
  EXPECT_EQ(heard, "ba");
  EXPECT_EQ(Files::Read("New/Deeper/a.png"), "picture a");
  EXPECT_FALSE(Files::Exists("New/b.png"));
}

TEST_F(FileDownloaderTest, APostGoesAsAsciiAndTellsOnlyWhetherItFailed) {
  std::vector<std::pair<std::string, HttpCallback>> posts;
  Http::Route("http://rest/", [&](const std::string& rest, HttpCallback answer) { posts.emplace_back(rest, answer); });
  RestRequestManager& rest = RestRequestManager::Instance();
  std::vector<bool> failed;
  rest.HttpPostReuest("http://rest/first", R"({"name":"Zoë"})", [&](bool fault) { failed.push_back(fault); });
  ASSERT_TRUE(rest.PostReqObj());
  EXPECT_EQ(rest.PostReqObj()->body, R"({"name":"Zo?"})");
  rest.HttpPostReuest("http://rest/second", "{}", [&](bool fault) { failed.push_back(fault); });
  Frames(2);
  ASSERT_EQ(posts.size(), 2u);

  // The first post to end is not the one in view.
  posts[0].second({200, "ignored"});
  Frames(2);
  ASSERT_TRUE(rest.PostReqObj());
  EXPECT_EQ(rest.PostReqObj()->url, "http://rest/second");
  posts[1].second({503, "", "HTTP status 503"});
  Frames(2);
  EXPECT_FALSE(rest.PostReqObj());
  EXPECT_EQ(failed, (std::vector{false, true}));
}

}  // namespace
}  // namespace Quindle
