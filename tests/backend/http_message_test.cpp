/*
 * Checks the HTTP parser on fixed strings, with no socket. The first test parses request heads
 * whole, both accepted and refused ones. The second feeds chunked bodies to a fresh decoder for
 * each piece size, and expects the same final state and body however the input was cut.
 */
#include <gtest/gtest.h>

#include "backend/http/http_message.h"

namespace Quindle::Backend {
namespace {

TEST(HttpMessage, ReadsAHeadOrRefusesIt) {
  // The path loses its query and has %2F decoded to a slash, values lose surrounding spaces, and
  // names match in any case.
  const std::optional<HttpHead> head =
      ParseHttpHead("GET /files/avatars%2Fann?size=2 HTTP/1.1\r\nHost: x\r\nContent-Length:  12 \r\nX-Empty:");
  // Stops the test here on a refusal, since the lines below dereference the optional.
  ASSERT_TRUE(head);
  EXPECT_EQ(head->method, "GET");
  EXPECT_EQ(head->path, "/files/avatars/ann");
  EXPECT_EQ(head->Field("content-length"), "12");
  EXPECT_EQ(head->Field("x-empty"), "");
  // A field that comes twice alike is one.
  EXPECT_EQ(ParseHttpHead("POST /x HTTP/1.1\r\nContent-Length: 2\r\ncontent-length: 2")->Field("content-length"), "2");
  for (const char* bad : {"GET /x", "GET /x HTTP/2", "GET x HTTP/1.1", "GET /%zz HTTP/1.1", "GET /%2 HTTP/1.1",
                          "GET /x HTTP/1.1\r\nno colon", "GET /x HTTP/1.1\r\n: no name",
                          "POST /x HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 50",
                          "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: identity"}) {
    EXPECT_FALSE(ParseHttpHead(bad)) << bad;
  }
}

// Each input arrives in pieces of every size, as a slow or a chopping client sends it.
TEST(HttpMessage, UndoesChunksHoweverTheyArrive) {
  struct Case {
    std::string input;
    ChunkedBody::State state;
    std::string body;
  };
  // With the limit of 12 set below, "hello, world" just fits. Sizes are hexadecimal, so "10"
  // announces 16 bytes and is refused before any reach the body; 8 + 8 fails at the second chunk,
  // keeping the first.
  const std::vector<Case> cases{
      {"5\r\nhello\r\n7;ext=1\r\n, world\r\n0\r\nTrailer: x\r\n\r\n", ChunkedBody::State::Done, "hello, world"},
      {"0\r\n\r\n", ChunkedBody::State::Done, ""},
      {"5\r\nhelloX\r\n0\r\n\r\n", ChunkedBody::State::Bad, "hello"},
      {"zz\r\n", ChunkedBody::State::Bad, ""},
      {"10\r\n0123456789abcdef\r\n0\r\n\r\n", ChunkedBody::State::TooLarge, ""},
      {"8\r\n01234567\r\n8\r\n01234567\r\n", ChunkedBody::State::TooLarge, "01234567"},
  };
  for (const Case& chunked : cases) {
    for (std::size_t piece = 1; piece <= chunked.input.size(); ++piece) {
      SCOPED_TRACE(chunked.input + " in pieces of " + std::to_string(piece));
      ChunkedBody decoder(12);
      std::string pending;
      std::string body;
      ChunkedBody::State state = ChunkedBody::State::More;
      for (std::size_t at = 0; at < chunked.input.size() && state == ChunkedBody::State::More; at += piece) {
        // Nothing here clears pending, so bytes that Feed leaves in it, such as half a size line,
        // are joined by the next piece.
        pending += chunked.input.substr(at, piece);
        state = decoder.Feed(pending, body);
      }
      EXPECT_EQ(state, chunked.state);
      EXPECT_EQ(body, chunked.body);
    }
  }
}

}  // namespace
}  // namespace Quindle::Backend
