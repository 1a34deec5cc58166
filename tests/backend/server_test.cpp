/*
 * Checks what the server promises whatever the request: who may ask, what a refusal leaves behind,
 * how a batch is answered and bounded, whom a push reaches and which files are served. Most tests
 * send single messages through the helpers of BackendTest, while those about batches build one
 * with Batch and hand it to Exchange or ExchangeText. Tests that need a handler of their own add
 * it to the catalogue of every topic and restart the server with it. FileServerTest moves the
 * database into a temporary file, so that threads can read and write it together and a restart can
 * show what was really stored.
 */
#include <stdlib.h>

#include <filesystem>
#include <latch>
#include <thread>

#include "platform/data/checksum.h"
#include "platform/net/bundle_cache.h"
#include "platform/outside/backend_protocol.h"
#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

class ServerTest : public BackendTest {
 protected:
  // The player's messages, with its token, in one batch.
  static Json Batch(const Player& player, const std::vector<Json>& messages) {
    Json requests = Json::Array();
    // Each message is a copy, as Set writes the token into it and the caller's messages are used
    // again. The token goes with every message, the device once with the batch.
    for (Json message : messages) requests.Push(message.Set("token", player.token));
    return Json::Object({{"device", Json::Object({{"id", player.deviceId}, {"secret", player.deviceSecret}})},
                         {"requests", std::move(requests)}});
  }
};

// Goes through the whole catalogue, so a new handler that is open to strangers by mistake shows up
// here as an extra name.
TEST_F(ServerTest, OnlyTheWaysOfSigningInWorkWithoutAToken) {
  std::vector<std::string> open;
  for (const auto& [name, entry] : Catalogue::OfEveryTopic().handlers) {
    // A request that needs no token may still be refused for its missing attributes. Only the one
    // code NOTAUTHORIZED tells the two apart, so any other answer counts as open.
    if (ErrorOf({.token = "guess"}, name.c_str())["authentication"] != "NOTAUTHORIZED") open.push_back(name);
  }
  EXPECT_EQ(open, (std::vector<std::string>{"Authentication", "Connect", "DeviceAuthentication", "FacebookConnect",
                                            "ProviderFriends", "ProviderLogin", "Registration"}));
}

TEST_F(ServerTest, NoHandlerTripsOverAttributesOfTheWrongShape) {
  for (const auto& [name, entry] : Catalogue::OfEveryTopic().handlers) {
    // Nothing at all, a bare number, nested arrays, and an object whose keys hold the wrong types.
    // A refusal is a fine answer to each; only the server's own FAILED is not.
    for (const Json& attributes : {Json(), Json(7), "[[]]"_json, R"({"jsonData": [], "name": {}})"_json}) {
      // A new player for each call, since the catalogue also holds requests such as DeleteProfile,
      // which would leave nothing of the last one to ask with.
      EXPECT_NE(ErrorOf(NewPlayer("Ann"), name.c_str(), attributes)["server"], "FAILED") << name;
    }
  }
}

TEST_F(ServerTest, ARefusedRequestChangesNothing) {
  const Player ann = NewPlayer("Ann");
  // A value that is not text, and a text of 2 << 20 = 2,097,152 characters, which is too long.
  // Each comes beside a good key, and the empty save at the end shows that the good key was not
  // kept either.
  for (const Json& bad : {Json(5), Json(std::string(2 << 20, 'x'))}) {
    const Json upload = Json::Object({{"jsonData", Json::Object({{"good", "1"}, {"bad", bad}})}});
    EXPECT_TRUE(ErrorOf(ann, "UpdatePlayerJSONData", upload).Has("jsonData"));
  }
  EXPECT_EQ(ErrorOf(ann, "NoSuchRequest")["name"], "UNKNOWN");
  EXPECT_EQ(Ask(ann, "AccountDetails")["scriptData"], Json::Object());
}

// The text of a batch is byte for byte the dump of its answers, each as it comes alone.
TEST_F(ServerTest, ABatchsTextIsTheDumpOfItsAnswers) {
  // Quotes, accents, emoji, control characters and a byte that is not valid UTF-8: wherever the
  // batch's text were escaped otherwise than by Dump, one of them would show it.
  const Player ann = NewPlayer("Ann \"Ünïcødé\" 🐶");
  Ask(ann, "UpdatePlayerJSONData",
      Json::Object({{"jsonData", Json::Object({{"pet", "dog\n\t\x01 🐕"}, {"weight", "1e400"}, {"bad", "\xff"}})}}));
  const std::vector<Json> messages = {
      R"({"name": "AccountDetails"})"_json,
      R"({"name": "GetServerTime"})"_json,
      R"({"name": "NoSuchRequest"})"_json,
      R"({"name": "UpdatePlayerJSONData", "attributes": {"jsonData": {"CurrentMatchThreeLevel": "99999"}}})"_json,
      R"({"name": "Connect"})"_json,
  };
  // The batch called several mixes served and refused requests, and the empty one checks the frame
  // around no answers.
  const struct {
    const char* what;
    std::vector<Json> messages;
  } cases[] = {{"none", {}}, {"one", {messages[0]}}, {"several", messages}, {"repeated", {messages[1], messages[1]}}};
  for (const auto& [what, batch] : cases) {
    SCOPED_TRACE(what);
    Json alone = Json::Array();
    // The same time is passed for both ways, or the answer of GetServerTime would differ. The
    // messages must not change each other's answers either, since each is sent alone before the
    // batch is.
    for (const Json& message : batch) alone.Push(server->Exchange(Batch(ann, {message}), now)["answers"].At(0));
    const Server::AnswerText answer = server->ExchangeText(Batch(ann, batch), now);
    EXPECT_FALSE(answer.refused);
    EXPECT_EQ(answer.text, Json::Object({{"answers", alone}}).Dump());
  }
  // When the batch itself is malformed there are no answers to list: the text is a single error,
  // and the flag tells the caller so.
  const Server::AnswerText refused = server->ExchangeText(R"({"requests": 5})"_json, now);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.text, R"({"error":{"requests":"INVALID"}})");
}

// A batch that asks for more than its answers may hold gets the rest refused, unhandled, and the next batch is served.
TEST_F(ServerTest, ABatchsAnswersStopAtTheirBound) {
  const Player ann = NewPlayer("Ann");
  // Two values of 450,000 characters make every AccountDetails answer about 900 KB, so that a few
  // of them fill a batch.
  Ask(ann, "UpdatePlayerJSONData",
      Json::Object({{"jsonData", Json::Object({{"a", std::string(450'000, 'a')}, {"b", std::string(450'000, 'b')}})}}));
  const std::size_t one = server->ExchangeText(Batch(ann, {R"({"name": "AccountDetails"})"_json}), now).text.size();
  for (const std::size_t count : {std::size_t{5}, BACKEND_MAX_BATCH_REQUESTS}) {
    SCOPED_TRACE(count);
    const std::string text =
        server->ExchangeText(Batch(ann, std::vector(count, R"({"name": "AccountDetails"})"_json)), now).text;
    EXPECT_LE(text.size(), BACKEND_MAX_BATCH_ANSWER_BYTES);
    const Json answers = Json::Parse(text).value()["answers"];
    ASSERT_EQ(answers.Size(), count);
    std::size_t served = 0;
    for (std::size_t index = 0; index < answers.Size(); ++index) {
      if (!answers.At(index).Has("error")) {
        // Holds only while the served answers are an unbroken run from the start: after the first
        // refusal, served stays behind index, and a later served answer would not match.
        EXPECT_EQ(served++, index) << "a refused request is followed by a served one";
      } else {
        EXPECT_EQ(answers.At(index)["error"], R"({"server": "BUSY"})"_json);
      }
    }
    // As many as fit, and no fewer.
    EXPECT_GT(served, 0u);
    // What is left under the bound is less than one more answer needs, so the server did not stop
    // too early.
    EXPECT_GT(text.size() + one, BACKEND_MAX_BATCH_ANSWER_BYTES);
  }
  EXPECT_FALSE(server->Exchange(Batch(ann, {R"({"name": "AccountDetails"})"_json}), now)["answers"].At(0).Has("error"));
}

// The last argument of Send is the id by which a repeat is known. The third message bears the
// first one's id, so it is answered as a success but not applied, and the level stays 3 instead of
// falling back to 2.
TEST_F(ServerTest, ARepeatedDurableRequestDoesNotUndoALaterOne) {
  const Player ann = NewPlayer("Ann");
  Send(ann, "UpdatePlayerJSONData", R"({"jsonData": {"level": "2"}})"_json, "first");
  Send(ann, "UpdatePlayerJSONData", R"({"jsonData": {"level": "3"}})"_json, "second");
  EXPECT_FALSE(Send(ann, "UpdatePlayerJSONData", R"({"jsonData": {"level": "2"}})"_json, "first").Has("error"));
  EXPECT_EQ(Ask(ann, "AccountDetails")["scriptData"]["level"], "3");
}

TEST_F(ServerTest, APushReachesItsRecipientOnlyAndOnlyAfterSuccess) {
  Catalogue catalogue = Catalogue::OfEveryTopic();
  catalogue.Handle("Wave", [](Request& request) {
    // The push comes before the word is read on purpose: a request without a word has already
    // pushed when it is refused, and that push must be dropped.
    request.PushTo(request.Text("to"), "ScriptMessage", request.userId);
    return Json(request.Text("word"));
  });
  Restart(std::move(catalogue));
  const Player ann = NewPlayer("Ann");
  const Player bob = NewPlayer("Bob");
  EXPECT_EQ(ErrorOf(ann, "Wave", Json::Object({{"to", bob.userId}}))["word"], "REQUIRED");
  Ask(ann, "Wave", Json::Object({{"to", bob.userId}, {"word", "hi"}}));
  // Comparing the whole list shows that Bob got one push, from the second wave, and none from the
  // refused first.
  EXPECT_EQ(PushesFor(bob), std::vector{Json::Object({{"kind", "ScriptMessage"}, {"data", ann.userId}})});
  EXPECT_TRUE(PushesFor(ann).empty());
}

// A database in a file, which connections that read can share with the writer.
class FileServerTest : public BackendTest {
 protected:
  FileServerTest() {
    // mkdtemp writes the real name over the X's in place, so the folder's name is final only after
    // this call and the database path has to be built from it afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    options.databaseFile = folder + "/server.db";
    options.flushCommits = true;
    // The server that the base class started knows nothing of these options; only a restart puts
    // the database into the file.
    Restart();
  }
  ~FileServerTest() override {
    // The server has to let go of the database before its folder is removed, and the base class's
    // own clean-up would come too late for that.
    server.reset();
    std::filesystem::remove_all(folder);
  }

  std::string folder = (std::filesystem::temp_directory_path() / "quindle-XXXXXX").string();
};

// Writers that share commits, with refusals among them: every answered write is in the file, and no refused one.
TEST_F(FileServerTest, WritesFromManyThreadsAreAllOnDiskAndRefusalsAmongThemChangeNothing) {
  constexpr int THREADS = 8;
  constexpr int WRITES = 20;
  std::vector<Player> players;
  for (int index = 0; index < THREADS; ++index) players.push_back(NewPlayer("Player " + std::to_string(index)));

  // Holds every thread until all eight are ready, so that their writes overlap and can share
  // commits.
  std::latch start(THREADS);
  std::vector<std::thread> writers;
  for (const Player& player : players) {
    writers.emplace_back([&, player] {
      start.arrive_and_wait();
      for (int write = 0; write < WRITES; ++write) {
        const std::string key = "key " + std::to_string(write);
        EXPECT_FALSE(
            Send(player, "UpdatePlayerStringData", Json::Object({{"dataKey", key}, {"dataVal", "kept"}})).Has("error"));
        // Uses the key just written, beside a number, which is refused. Were any part of it
        // applied, the key would read "no" or an "x" would appear among the player's data.
        EXPECT_TRUE(
            Send(player, "UpdatePlayerJSONData", Json::Object({{"jsonData", Json::Object({{key, "no"}, {"x", 5}})}}))
                .Has("error"));
        EXPECT_FALSE(Send(player, "AccountDetails").Has("error"));
      }
    });
  }
  for (std::thread& writer : writers) writer.join();

  // A new server has only the file to read from, so what it answers was truly on disk. Each player
  // must have the 20 keys of their own writes and nothing else.
  Restart();
  for (const Player& player : players) {
    const Json data = Ask(player, "AccountDetails")["scriptData"];
    EXPECT_EQ(data.Size(), WRITES);
    for (const auto& [key, value] : data.Members()) EXPECT_EQ(value, "kept") << key;
  }
}

// A request registered as reading that writes after all is handled again as a writer, and its write is kept; one
// that refuses is answered from its reader.
TEST_F(FileServerTest, AReadingRequestThatWritesAfterAllIsKept) {
  Catalogue catalogue = Catalogue::OfEveryTopic();
  catalogue.Handle(
      "Rename",
      [](Request& request) {
        // The name is read before the database is touched, so a missing one is refused while the
        // request is still only reading. With a name, the write makes the server run this handler
        // a second time as a writer.
        request.db.Execute("UPDATE accounts SET display_name = ? WHERE id = ?",
                           {request.NonEmptyText("name"), request.userId});
        return Json();
      },
      Access::Player, Effect::ReadsOnly);
  Restart(std::move(catalogue));
  const Player ann = NewPlayer("Ann");
  EXPECT_EQ(ErrorOf(ann, "Rename"), R"({"name": "REQUIRED"})"_json);
  Ask(ann, "Rename", R"({"name": "Annie"})"_json);
  // Without the restart the new name might be seen only by the connection that wrote it.
  Restart();
  EXPECT_EQ(Ask(ann, "AccountDetails")["displayName"], "Annie");
}

// Out of descriptors, say: reads and long polls are served by the writer instead.
TEST_F(FileServerTest, AReadThatFindsNoConnectionOfItsOwnIsServedByTheWriter) {
  // On POSIX systems a removed file lives on for whoever has it open. The writer goes on as
  // before, while a new connection finds no file at that path.
  std::filesystem::remove(options.databaseFile);
  const Player ann = NewPlayer("Ann");
  EXPECT_EQ(Ask(ann, "AccountDetails")["displayName"], "Ann");
  EXPECT_EQ(server->AccountOfToken(ann.token), ann.userId);
}

TEST_F(ServerTest, AnnouncesAndServesABundleThatHoldsEveryLevel) {
  options.bundleFile = options.content.Folder() + "/bundle.zip";
  Restart();
  const Json data =
      Ask(NewPlayer("Ann"), "GetAdditionalDataOnConnect", R"({"configCode": "android_v1_4_2_config_segment_b"})"_json);
  EXPECT_TRUE(data["News"].IsArray() && data["Lives"].IsArray());
  EXPECT_TRUE(data["Downloadable"]["url"].AsString().ends_with("/files/bundle.zip"));

  std::string zip = server->File("bundle.zip").value();
  // The key carries the version and segment of the configCode asked for above, and its checksum
  // has to be that of the very bytes served.
  EXPECT_EQ(data["Version"]["androidAssetBundleSegmentBChecksum_1_4_2"], Crc32(zip));
  const BundleTexts texts = UnpackBundle(zip).value();
  EXPECT_TRUE(texts.contains("MISCELLANEOUS_CONFIG"));
  for (const std::string& level : options.content.List("Levels/")) {
    // The bundle names a level without its folder: substr(7) cuts off the seven characters of
    // "Levels/".
    EXPECT_EQ(texts.at(level.substr(7)), options.content.Text(level));
  }
  // One changed bit, or a file cut off halfway, must make the whole bundle unreadable rather than
  // yield texts that are wrong.
  zip[100] ^= 1;
  EXPECT_FALSE(UnpackBundle(zip));
  EXPECT_FALSE(UnpackBundle(zip.substr(0, zip.size() / 2)));
}

TEST_F(ServerTest, HasReleaseNotesInEveryLanguage) {
  const Json notes =
      Ask(NewPlayer("Ann"), "GetProperty",
          R"({"propertyShortCode": "APP_UPDATE_DATA"})"_json)["property"]["AndroidConfig"]["ReleaseNotes"];
  const Json table =
      Json::Parse(options.content.Text("ExternalSystem/DefaultConfigs/LANGUAGES_CONFIG").value()).value();
  // The notes are compared with the game's language table by position, so the order counts as
  // well. Equal sizes are asserted first because the loop indexes both lists.
  ASSERT_EQ(notes.Size(), table["languages"].Size());
  for (std::size_t index = 0; index < notes.Size(); ++index) {
    EXPECT_EQ(notes.At(index)["Language"], table["languages"].At(index)["language"]);
  }
}

TEST_F(ServerTest, ServesNoFileOutsideItsTable) {
  // Any name under avatars/ gets a picture; the check looks for the signature that opens a PNG
  // file.
  EXPECT_TRUE(server->File("avatars/anyone").value().starts_with("\x89PNG"));
  // Names from outside the table, with and without steps up the folders. The bundle is among them
  // because this test, unlike the one above, sets no bundleFile.
  for (const char* name :
       {"resources.txt", "app_update", "pictures/../app_update", "../../../etc/passwd", "bundle.zip"}) {
    EXPECT_FALSE(server->File(name)) << name;
  }
}

}  // namespace
}  // namespace Quindle::Backend
