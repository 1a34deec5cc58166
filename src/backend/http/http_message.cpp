/*
 * Turns the bytes of a request into a head and a body. ParseHttpHead works in one pass on a
 * complete head and gives back all of it or nothing, while ChunkedBody::Feed is called again as
 * bytes arrive and keeps its place between calls in m_step and m_left. Feed erases from the input
 * what it has used, so whatever follows the body stays there for the caller. Both split lines on
 * CRLF; a bare line feed ends none.
 */
#include "backend/http/http_message.h"

#include <algorithm>
#include <charconv>

#include "platform/data/strings.h"

namespace Quindle::Backend {
namespace {

constexpr std::string_view LINE_END = "\r\n";
// A chunk's size line, extensions included.
constexpr std::size_t MAX_CHUNK_LINE = 1024;

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// A '%' needs two hex digits after it, or the whole text is refused: "%2F" gives 2 * 16 + 15 = 47,
// a slash, while "%2" and "%G1" give none. A '+' stays a '+'.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (text[index] != '%') {
      decoded += text[index];
      continue;
    }
    if (index + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[index + 1]);
    const int low = HexValue(text[index + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    index += 2;
  }
  return decoded;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view HttpHead::Field(std::string_view lowerCaseName) const {
  const auto found = fields.find(lowerCaseName);
  return found == fields.end() ? std::string_view() : std::string_view(found->second);
}

std::optional<HttpHead> ParseHttpHead(std::string_view text) {
  const std::size_t lineEnd = text.find(LINE_END);
  const std::string_view requestLine = text.substr(0, lineEnd);
  const std::size_t firstSpace = requestLine.find(' ');
  const std::size_t lastSpace = requestLine.rfind(' ');
  // Equal positions mean a single space, so no target stands between method and version.
  if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return std::nullopt;
  if (!requestLine.substr(lastSpace + 1).starts_with("HTTP/1.")) return std::nullopt;

  HttpHead head;
  head.method = requestLine.substr(0, firstSpace);
  const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
  if (!target.starts_with('/')) return std::nullopt;
  // The query is cut off before decoding, so an encoded "%3F" stays part of the path.
  std::optional<std::string> path = PercentDecoded(target.substr(0, target.find('?')));
  if (!path) return std::nullopt;
  head.path = std::move(*path);

  std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 2);
  while (!rest.empty()) {
    const std::size_t end = rest.find(LINE_END);
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    const std::string name = ToLower(std::string(line.substr(0, colon)));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    // Two lengths, or two codings, leave the body's end in doubt.
    const auto [field, added] = head.fields.try_emplace(name, value);
    // A repeat with the same value passes; for other names the last value wins.
    if (!added && field->second != value) {
      if (name == "content-length" || name == "transfer-encoding") return std::nullopt;
      field->second = value;
    }
  }
  return head;
}

ChunkedBody::State ChunkedBody::Feed(std::string& input, std::string& body) {
  std::size_t used = 0;
  const auto finish = [&](State state) {
    input.erase(0, used);
    return state;
  };
  while (true) {
    const std::string_view rest = std::string_view(input).substr(used);
    if (m_step == Step::Data) {
      const std::size_t count = std::min(m_left, rest.size());
      body.append(rest.substr(0, count));
      used += count;
      m_left -= count;
      if (m_left > 0) return finish(State::More);
      m_step = Step::DataEnd;
      continue;
    }
    const std::size_t end = rest.find(LINE_END);
    // An unfinished line waits for more bytes, but only up to the limit, so that input without a
    // line end cannot pile up.
    if (end == std::string_view::npos) return finish(rest.size() > MAX_CHUNK_LINE ? State::Bad : State::More);
    const std::string_view line = rest.substr(0, end);
    used += end + 2;
    if (m_step == Step::DataEnd) {
      // The CRLF that closes a chunk's data reads as an empty line here.
      if (!line.empty()) return finish(State::Bad);
      m_step = Step::Size;
    } else if (m_step == Step::Trailer) {
      // Trailer fields are dropped; the empty line after them ends the body.
      if (line.empty()) return finish(State::Done);
    } else {
      const std::string_view digits = Trimmed(line.substr(0, line.find(';')));
      std::size_t size = 0;
      const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
      // "1A" is 26; "0x1A", where parsing stops at the x, and a number too big for size_t are bad.
      if (digits.empty() || error != std::errc() || last != digits.data() + digits.size()) return finish(State::Bad);
      // Comparing with the room left avoids a sum that could overflow, and the min keeps the
      // difference from wrapping. With a limit of 100 and 90 bytes held, a chunk of 16 exceeds the
      // 10 left and is refused before its data is taken.
      if (size > m_maxBytes - std::min(m_maxBytes, body.size())) return finish(State::TooLarge);
      m_left = size;
      m_step = size == 0 ? Step::Trailer : Step::Data;
    }
  }
}

}  // namespace Quindle::Backend
