#include "backend/http/client_address.h"

#include <algorithm>
#include <boost/asio/ip/network_v6.hpp>
#include <charconv>
#include <cstddef>
#include <span>

namespace Quindle::Backend {
namespace {

namespace ip = boost::asio::ip;

std::optional<ip::address> ParseAddress(std::string_view text) {
  boost::system::error_code error;
  const ip::address address = ip::make_address(text, error);
  if (error) {
    return std::nullopt;
  }
  return Unmapped(address);
}

// Whether the first `bits` bits of two addresses of one width agree.
bool SamePrefix(std::span<const unsigned char> a, std::span<const unsigned char> b, int bits) {
  const auto whole = static_cast<std::size_t>(bits / 8);
  if (!std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(whole), b.begin())) {
    return false;
  }
  const int rest = bits % 8;
  if (rest == 0) {
    return true;
  }
  const auto mask = static_cast<unsigned char>(0xFFU << (8 - rest));
  return (a[whole] & mask) == (b[whole] & mask);
}

bool IsPort(std::string_view text) {
  return !text.empty() && text.size() <= 5 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view TrimmedSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One hop of X-Forwarded-For: an address, and the forms with a port that proxies also write ("192.0.2.1:5000",
// "[2001:db8::1]" and "[2001:db8::1]:443"). None for anything else.
std::optional<ip::address> ParseHop(std::string_view hop) {
  if (hop.starts_with('[')) {
    const auto close = hop.find(']');
    if (close == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view after = hop.substr(close + 1);
    if (!after.empty() && !(after.starts_with(':') && IsPort(after.substr(1)))) {
      return std::nullopt;
    }
    const auto address = ParseAddress(hop.substr(1, close - 1));
    return address && address->is_v6() ? address : std::nullopt;
  }
  if (const auto colon = hop.find(':'); colon != std::string_view::npos && hop.find(':', colon + 1) == hop.npos) {
    const auto address = ParseAddress(hop.substr(0, colon));
    return address && address->is_v4() && IsPort(hop.substr(colon + 1)) ? address : std::nullopt;
  }
  return ParseAddress(hop);
}

}  // namespace

ip::address Unmapped(const ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return ip::make_address_v4(ip::v4_mapped, address.to_v6());
  }
  return address;
}

std::optional<AddressRange> AddressRange::Parse(std::string_view text) {
  const auto slash = text.find('/');
  const auto address = ParseAddress(text.substr(0, slash));
  if (!address) {
    return std::nullopt;
  }
  const int width = address->is_v4() ? 32 : 128;
  int bits = width;
  if (slash != std::string_view::npos) {
    const std::string_view digits = text.substr(slash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || bits < 0) {
      return std::nullopt;
    }
    // "::ffff:10.0.0.0/104" is the IPv4 range 10.0.0.0/8, its address having been unmapped above.
    if (address->is_v4() && text.substr(0, slash).find(':') != std::string_view::npos) {
      bits -= 96;
      if (bits < 0) {
        return std::nullopt;
      }
    }
    if (bits > width) {
      return std::nullopt;
    }
  }
  AddressRange range;
  range.m_network = *address;
  range.m_bits = bits;
  return range;
}

bool AddressRange::Contains(const ip::address& address) const {
  const ip::address candidate = Unmapped(address);
  if (candidate.is_v4() != m_network.is_v4()) {
    return false;
  }
  if (candidate.is_v4()) {
    return SamePrefix(candidate.to_v4().to_bytes(), m_network.to_v4().to_bytes(), m_bits);
  }
  return SamePrefix(candidate.to_v6().to_bytes(), m_network.to_v6().to_bytes(), m_bits);
}

bool TrustedProxies::Trusts(const ip::address& peer) const {
  return std::ranges::any_of(m_ranges, [&](const AddressRange& range) { return range.Contains(peer); });
}

// The hops are read from the right: each was appended by the proxy that received the connection from it, so those
// written by trusted proxies can be believed, and the first untrusted one is the client as the last trusted proxy saw
// it. Everything to its left was written by the client and is never read, so text there, malformed or not, cannot
// change the answer. A malformed hop inside the trusted part, or no hop at all, means the chain cannot be followed:
// the answer is then the peer, never a hop that a client may have chosen.
ip::address TrustedProxies::ClientOf(const ip::address& peer, std::string_view forwardedFor) const {
  const ip::address self = Unmapped(peer);
  if (!Trusts(self)) {
    return self;
  }
  std::optional<ip::address> origin;
  std::string_view rest = forwardedFor;
  while (!TrimmedSpaces(rest).empty()) {
    const auto comma = rest.rfind(',');
    const std::string_view hop = TrimmedSpaces(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(0, comma);
    const auto address = ParseHop(hop);
    if (!address) {
      return self;
    }
    if (!Trusts(*address)) {
      return *address;
    }
    origin = address;
  }
  // Every hop is trusted: the request began on a trusted machine, the leftmost hop.
  return origin.value_or(self);
}

std::string AddressKey(const ip::address& address) {
  const ip::address unmapped = Unmapped(address);
  if (unmapped.is_v4()) {
    return unmapped.to_string();
  }
  ip::address_v6 v6 = unmapped.to_v6();
  v6.scope_id(0);
  return ip::network_v6(v6, 64).canonical().to_string();
}

}  // namespace Quindle::Backend
