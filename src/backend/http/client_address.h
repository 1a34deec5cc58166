// Whom a connection speaks for, as the per-address limits count it: the peer itself, or, behind a proxy that the server
// trusts, the client that the proxy forwards.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle::Backend {

// "ADDRESS" or "ADDRESS/BITS", IPv4 or IPv6. An IPv4 address mapped into IPv6 is taken as the IPv4 one.
class AddressRange {
 public:
  // None for text that is not such a range, or whose bits exceed the family's width.
  static std::optional<AddressRange> Parse(std::string_view text);

  bool Contains(const boost::asio::ip::address& address) const;

 private:
  boost::asio::ip::address m_network;
  int m_bits = 0;
};

class TrustedProxies {
 public:
  TrustedProxies() = default;
  explicit TrustedProxies(std::vector<AddressRange> ranges) : m_ranges(std::move(ranges)) {}

  bool Trusts(const boost::asio::ip::address& peer) const;
  // From a trusted peer, the last hop of `forwardedFor` (the X-Forwarded-For fields joined by commas, in order) that
  // is not itself trusted; the peer for any other peer, and where the header is missing or malformed.
  boost::asio::ip::address ClientOf(const boost::asio::ip::address& peer, std::string_view forwardedFor) const;

 private:
  std::vector<AddressRange> m_ranges;
};

// An IPv4 address mapped into IPv6 as the IPv4 address; any other as it is.
boost::asio::ip::address Unmapped(const boost::asio::ip::address& address);

// The name under which the limits count an address: an IPv4 address whole, an IPv6 one by its /64
// ("2001:db8:1:2::/64"), an IPv4-mapped IPv6 address as the IPv4 one.
std::string AddressKey(const boost::asio::ip::address& address);

}  // namespace Quindle::Backend
