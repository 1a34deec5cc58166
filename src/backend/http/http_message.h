// The parts of an HTTP/1.1 request that the front reads: its head, and a body that comes whole or in chunks.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle::Backend {

// Longer heads are refused.
constexpr std::size_t MAX_HTTP_HEAD_BYTES = 8192;

struct HttpHead {
  std::string method;
  // Decoded, without the query.
  std::string path;
  // By lower-case name.
  std::map<std::string, std::string, std::less<>> fields;

  // Empty when there is none.
  std::string_view Field(std::string_view lowerCaseName) const;
};

// The head, before the blank line that ends it; none when it is no HTTP/1.x request.
std::optional<HttpHead> ParseHttpHead(std::string_view text);

// Undoes the chunked transfer coding piece by piece, as the bytes arrive.
class ChunkedBody {
 public:
  enum class State { More, Done, Bad, TooLarge };

  explicit ChunkedBody(std::size_t maxBytes) : m_maxBytes(maxBytes) {}

  // Takes what it can from the front of `input` and appends the data to `body`.
  State Feed(std::string& input, std::string& body);

 private:
  enum class Step { Size, Data, DataEnd, Trailer };

  std::size_t m_maxBytes;
  Step m_step = Step::Size;
  std::size_t m_left = 0;
};

}  // namespace Quindle::Backend
