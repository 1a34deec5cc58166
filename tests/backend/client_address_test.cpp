#include <gtest/gtest.h>

#include "backend/http/client_address.h"

namespace Quindle::Backend {
namespace {

namespace ip = boost::asio::ip;

TEST(ClientAddress, RangesHoldTheirAddresses) {
  struct Case {
    const char* range;
    const char* address;
    bool contains;
  };
  const std::vector<Case> cases{
      {"10.0.0.0/8", "10.255.1.2", true},
      {"10.0.0.0/8", "11.0.0.1", false},
      {"10.1.2.3/8", "10.9.9.9", true},  // the host's bits of the range are not read
      {"192.0.2.7", "192.0.2.7", true},  // no bits: the address alone
      {"192.0.2.7", "192.0.2.8", false},
      {"192.0.2.7/32", "192.0.2.7", true},
      {"0.0.0.0/0", "203.0.113.9", true},
      {"0.0.0.0/0", "2001:db8::1", false},  // a family holds only its own addresses
      {"192.168.0.0/23", "192.168.1.255", true},
      {"192.168.0.0/23", "192.168.2.0", false},
      {"2001:db8::/32", "2001:db8:ffff::1", true},
      {"2001:db8::/32", "2001:db9::1", false},
      {"2001:db8::1/128", "2001:db8::1", true},
      {"2001:db8::1/128", "2001:db8::2", false},
      {"::/0", "2001:db8::1", true},
      {"::/0", "192.0.2.1", false},
      {"2001:db8:0:8000::/49", "2001:db8:0:ffff::1", true},
      {"2001:db8:0:8000::/49", "2001:db8:0:7fff::1", false},
      // An IPv4-mapped address is the IPv4 one, on either side.
      {"10.0.0.0/8", "::ffff:10.1.2.3", true},
      {"::ffff:10.0.0.0/104", "10.1.2.3", true},
      {"::ffff:10.0.0.0/104", "11.1.2.3", false},
      {"::ffff:192.0.2.1", "192.0.2.1", true},
  };
  for (const Case& c : cases) {
    const auto range = AddressRange::Parse(c.range);
    ASSERT_TRUE(range) << c.range;
    EXPECT_EQ(range->Contains(ip::make_address(c.address)), c.contains) << c.range << " " << c.address;
  }
  for (const char* bad :
       {"", "10.0.0.0/33", "::/129", "10.0.0.0/", "10.0.0.0/-1", "10.0.0.0/+8", "10.0.0.0/8x", "10.0.0.0/ 8",
        " 10.0.0.1", "10.0.0.1 ", "10.0.0", "example.org", "/8", "::ffff:10.0.0.0/95", "10.0.0.0/8/8", "1.2.3.4:80"}) {
    EXPECT_FALSE(AddressRange::Parse(bad)) << bad;
  }
}

TEST(ClientAddress, ForwardedChainsGiveTheClosestUntrustedHop) {
  const TrustedProxies proxies({*AddressRange::Parse("10.0.0.0/8"), *AddressRange::Parse("2001:db8:aaaa::/48")});
  struct Case {
    const char* peer;
    const char* forwardedFor;
    const char* client;
  };
  const std::vector<Case> cases{
      // An untrusted peer is itself, whatever it writes.
      {"203.0.113.5", "198.51.100.1", "203.0.113.5"},
      {"::ffff:203.0.113.5", "198.51.100.1", "203.0.113.5"},
      // From a trusted peer the last hop, or the closest one past the trusted ones.
      {"10.0.0.1", "198.51.100.1", "198.51.100.1"},
      {"10.0.0.1", "198.51.100.1, 10.2.3.4", "198.51.100.1"},
      {"10.0.0.1", "192.0.2.9,198.51.100.1,\t10.2.3.4 ,10.9.9.9", "198.51.100.1"},
      {"::ffff:10.0.0.1", "::ffff:198.51.100.1", "198.51.100.1"},
      {"2001:db8:aaaa::1", "2001:db8:1::5, 2001:db8:aaaa::2", "2001:db8:1::5"},
      {"10.0.0.1", "[2001:db8:1::5]:443", "2001:db8:1::5"},
      {"10.0.0.1", "198.51.100.1:5000", "198.51.100.1"},
      // The client's own text left of its hop is never read, malformed or not.
      {"10.0.0.1", "not an address, , 198.51.100.1", "198.51.100.1"},
      {"10.0.0.1", "10.0.0.7, 198.51.100.1", "198.51.100.1"},
      // Several fields are joined by commas in their order.
      {"10.0.0.1", "192.0.2.9, 198.51.100.1,10.2.3.4", "198.51.100.1"},
      // No usable chain: the peer itself, never a hop that the client might have chosen.
      {"10.0.0.1", "", "10.0.0.1"},
      {"10.0.0.1", "  ", "10.0.0.1"},
      {"10.0.0.1", "198.51.100.1, unknown", "10.0.0.1"},
      {"10.0.0.1", "198.51.100.1,", "10.0.0.1"},
      {"10.0.0.1", "198.51.100.1,,10.2.3.4", "10.0.0.1"},
      {"10.0.0.1", "198.51.100.1:port", "10.0.0.1"},
      {"10.0.0.1", "[198.51.100.1]", "10.0.0.1"},
      {"10.0.0.1", "198.51.100.1/8", "10.0.0.1"},
      // Every hop trusted: the request began on a trusted machine, the leftmost.
      {"10.0.0.1", "10.5.5.5, 10.2.3.4", "10.5.5.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(proxies.ClientOf(ip::make_address(c.peer), c.forwardedFor), ip::make_address(c.client))
        << c.peer << " [" << c.forwardedFor << "]";
  }
  EXPECT_TRUE(proxies.Trusts(ip::make_address("::ffff:10.1.1.1")));
  EXPECT_FALSE(TrustedProxies{}.Trusts(ip::make_address("10.1.1.1")));
  EXPECT_EQ(TrustedProxies{}.ClientOf(ip::make_address("10.0.0.1"), "198.51.100.1"), ip::make_address("10.0.0.1"));
}

TEST(ClientAddress, KeysCountIpv6ByItsSixtyFour) {
  EXPECT_EQ(AddressKey(ip::make_address("192.0.2.1")), "192.0.2.1");
  EXPECT_EQ(AddressKey(ip::make_address("::ffff:192.0.2.1")), "192.0.2.1");
  EXPECT_EQ(AddressKey(ip::make_address("2001:db8:1:2:aaaa:bbbb:cccc:dddd")), "2001:db8:1:2::/64");
  EXPECT_EQ(AddressKey(ip::make_address("2001:0db8:0001:0002::1")), "2001:db8:1:2::/64");
  EXPECT_EQ(AddressKey(ip::make_address("fe80::1%1")), "fe80::/64");
  EXPECT_NE(AddressKey(ip::make_address("2001:db8:1:3::1")), AddressKey(ip::make_address("2001:db8:1:2::1")));
  EXPECT_EQ(AddressKey(ip::make_address("::1")), "::/64");
}

}  // namespace
}  // namespace Quindle::Backend
