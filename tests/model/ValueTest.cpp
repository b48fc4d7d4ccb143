/*
 * Checks two kinds of value: pairs of a VRF name with an address or a host name, and enumerations.
 * The pairs go through comparison, hashing, printing, logging and parsing, and what is sent
 * through text or the log must come back equal. The enumerations share one table-driven check,
 * which separates the numbers that have a name from those that have none.
 */
#include <gmock/gmock.h>

#include "DhcpRelay/DhcpRelay.h"
#include "tests/support/Values.h"

namespace Ip::Helper::DhcpRelay {
namespace {

using namespace std::string_view_literals;
using namespace Support;
using testing::HasSubstr;
using testing::StartsWith;

VrfIpPair at(L3::VrfName const& vrf, char const* ip) { return {vrf, Plix::IpGenAddr(ip)}; }

std::string const ipOpening = "Value('Ip::Helper::DhcpRelay::VrfIpPair', ** {";
std::string const hostnameOpening = "Value('Ip::Helper::DhcpRelay::VrfHostnamePair', ** {";

template <class Pair>
void checkAscending(std::vector<Pair> const& pairs) {
  // The list must be strictly ascending, without duplicates. Vector elements lie in order in
  // memory, so comparing their addresses gives the result expected of each operator.
  for (Pair const& a : pairs) {
    for (Pair const& b : pairs) {
      EXPECT_EQ(std::tuple(a == b, a != b, (a < b), a <= b, (a > b), a >= b),
                std::tuple(&a == &b, &a != &b, (&a < &b), &a <= &b, (&a > &b), &a >= &b))
          << a << " against " << b;
    }
  }
}

TEST(Pair, OrdersByVrfNameFirst) {
  // The address of `b` is lower than those of `a`, so the name decides first. The name made of
  // byte 0xff comes last, which shows that bytes compare as unsigned.
  checkAscending<VrfIpPair>(
      {{}, at("a", "10.0.0.2"), at("a", "10.0.0.3"), at("b", "10.0.0.1"), at("\xff", "0.0.0.0")});
  checkAscending<VrfHostnamePair>({{}, {"a", "y"}, {"a", "z"}, {"ab", "a"}, {"b", ""}});
}

TEST(Pair, NamesThatDifferAfterAZeroByteAreUnorderedButStillDistinctKeys) {
  auto const a = at("v\0a"sv, "10.0.0.1");
  auto const b = at("v\0b"sv, "10.0.0.2");
  // The addresses differ too, yet do not settle the order, so `<` alone cannot sort such keys;
  // `keyPrecedes` still puts one before the other.
  EXPECT_FALSE(a == b || a < b || b < a);
  EXPECT_NE(keyPrecedes(a, b), keyPrecedes(b, a));
}

TEST(Pair, HashesBothFieldsButNotTheAddressFamily) {
  EXPECT_EQ(at("red", "2001:db8::1").hash(),
            Plix::Ip6Addr("2001:db8::1").hash() ^ Zel::String8("red").hash());
  // Both addresses begin with the bytes 0a 00 00 01 and the IPv6 one has only zeros after them, so
  // the hashes agree while the family keeps the pairs unequal.
  EXPECT_NE(at("red", "10.0.0.1"), at("red", "a00:1::"));
  EXPECT_EQ(at("red", "10.0.0.1").hash(), at("red", "a00:1::").hash());

  // This is the one-at-a-time hash over eight bytes, lowest first: the four of the VRF name's
  // hash, then the four of the host name's. The multiplications stand for shift-and-add steps:
  // 1025 is 1 + 2^10, 9 is 1 + 2^3 and 32769 is 1 + 2^15.
  std::uint64_t bytes = std::uint64_t{Zel::String8("dhcp").hash()} << 32 | Zel::Name("red").hash();
  std::uint32_t h = 0;
  for (int i = 0; i < 8; ++i, bytes >>= 8) {
    h = (h + static_cast<std::uint8_t>(bytes)) * 1025;
    h ^= h >> 6;
  }
  h *= 9;
  EXPECT_EQ(VrfHostnamePair("red", "dhcp").hash(), (h ^ h >> 11) * 32769);
}

TEST(Pair, HasThisTextAndLogForm) {
  auto const ip = at("red", "10.0.0.1");
  VrfHostnamePair const host("red", "dhcp");
  EXPECT_EQ(valueToStrep(ip), ipOpening + "'vrfName': 'red', 'ip': '10.0.0.1'})");
  EXPECT_EQ(valueToStrep(host), hostnameOpening + "'vrfName': 'red', 'hostname': 'dhcp'})");
  EXPECT_EQ(streamed(ip), valueToStrep(ip));
  EXPECT_EQ(streamed(host), valueToStrep(host));

  EXPECT_EQ(recordOf("red", ip.ip())->next<VrfIpPair>(), ip);
  EXPECT_EQ(recordOf("red", "dhcp")->next<VrfHostnamePair>(), host);
  // The name is one byte over the limit. The record holds no address, so the name must be refused
  // before the next field is read.
  EXPECT_THAT([] { recordOf(Zel::String8(std::string(101, 'v')))->next<VrfIpPair>(); },
              raisesRange("VrfName::bytes > 100 not allowed"));
}

TEST(Pair, ReadsBackAnyBytes) {
  EXPECT_EQ(throughText(VrfIpPair()), VrfIpPair());
  for (std::string const& text : awkwardTexts()) {
    auto const ip = at(text, "2001:db8::1");
    VrfHostnamePair const host(text, text + std::string(200, 'h'));
    EXPECT_EQ(throughText(ip), ip);
    EXPECT_EQ(throughLog(ip), ip);
    EXPECT_EQ(throughText(host), host);
    EXPECT_EQ(throughLog(host), host);
  }
}

TEST(Pair, ParsesFieldsInAnyOrderAndNumber) {
  // Fields left out keep their default, and of a repeated field the last one wins. The address
  // written `none` equals the default one.
  std::pair<std::string, VrfIpPair> const cases[] = {
      {ipOpening + "})", {}},
      {ipOpening + "'ip':'10.0.0.1','vrfName':'red'})", at("red", "10.0.0.1")},
      {ipOpening + "'vrfName': 'red', 'vrfName': 'blue'})", at("blue", "none")},
      {" Value\n( 'Ip::Helper::DhcpRelay::VrfIpPair' ,**{ 'ip' :\t'::1' } ) ", at("", "::1")},
  };
  for (auto const& [text, value] : cases) EXPECT_EQ(Zel::strepToValue<VrfIpPair>(text), value);
}

TEST(Pair, SaysWhatIsWrongWithAText) {
  // Column 49 in the junk case counts from zero: the opening fills 0 to 45, the closing brace and
  // parenthesis are 46 and 47, the space is 48, and `x` is 49.
  std::pair<std::string, testing::Matcher<std::string>> const cases[] = {
      {ipOpening, "premature end of value type VrfIpPair"},
      {ipOpening + "'ip': '::1' ", "premature end of value type VrfIpPair"},
      {ipOpening + "'hostname': 'h'})", "VrfIpPair has no such attribute: hostname"},
      {ipOpening + "'hash': '1'})", "VrfIpPair has no such attribute: hash"},
      {ipOpening + "}) x", "junk at column 49 deserializing " + ipOpening + "}) x"},
      {ipOpening + "'ip': 'x'})", "attribute ip: 'x' is not an IPv4 address"},
      {ipOpening + "'vrfName': '" + std::string(101, 'v') + "'})",
       "attribute vrfName: VrfName::bytes > 100 not allowed"},
      {ipOpening + "'ip': '::1' 'ip': '::1'})", StartsWith(R"(expected ",")")},
      {ipOpening + "}", StartsWith("expected \")\"")},
      {hostnameOpening + "})", HasSubstr("VrfIpPair'\" at column")},
  };
  for (auto const& each : cases) {
    EXPECT_THAT([&] { Zel::strepToValue<VrfIpPair>(each.first); }, raisesRange(each.second));
  }
  EXPECT_THAT([] { Zel::strepToValue<VrfHostnamePair>(hostnameOpening + "'ip': '::1'})"); },
              raisesRange("VrfHostnamePair has no such attribute: ip"));
}

template <class E>
struct Enumeration {
  std::string type;
  E (*fromNumber)(unsigned int);
  E (*fromName)(Zel::String8);
  std::vector<std::tuple<E, unsigned int, std::string>> named;
  std::vector<std::pair<unsigned int, std::string>> unnamed;
};

template <class E>
void checkEnumeration(Enumeration<E> const& e) {
  for (auto const& [value, number, name] : e.named) {
    EXPECT_EQ(e.fromNumber(number), value);
    EXPECT_EQ(e.fromName(name), value);
    EXPECT_EQ(streamed(value), name);
    EXPECT_EQ(valueToStrep(value), "'" + name + "'");
    EXPECT_EQ(throughText(value), value);
    // Names are matched exactly: neither a space in front nor a character after the closing quote
    // is passed over.
    EXPECT_THROW(e.fromName(" " + name), Zel::RangeException);
    EXPECT_THROW(Zel::strepToValue<E>("'" + name + "'x"), Zel::RangeException);
  }
  for (auto const& each : e.unnamed) {
    EXPECT_EQ(stringValue(E{each.first}), each.second);
    EXPECT_THAT([&] { e.fromNumber(each.first); }, raisesRange(e.type));
    // An unnamed number can be turned into text, but that text cannot be read back.
    EXPECT_THAT([&] { throughText(E{each.first}); }, raisesRange(e.type));
  }
}

TEST(Enumeration, PrintsAnyNumberAndConvertsOnlyTheNamedOnes) {
  checkEnumeration<BootpOption>({"BootpOption",
                                 BootpOptionInstance,
                                 BootpOptionInstance,
                                 {{bootpRequest, 1, "bootpRequest"}, {bootpReply, 2, "bootpReply"}},
                                 {{0, "BootpOption(0)"}, {3, "BootpOption(3)"}}});
  // The number in the text is printed as signed, so `~0U` appears as -1.
  checkEnumeration<SmartRelayEnabled>(
      {"SmartRelayEnabled",
       SmartRelayEnabledInstance,
       SmartRelayEnabledInstance,
       {{srDefault, 0, "srDefault"}, {srOn, 1, "srOn"}, {srOff, 2, "srOff"}},
       {{3, "SmartRelayEnabled(3)"}, {~0U, "SmartRelayEnabled(-1)"}}});
}

}  // namespace
}  // namespace Ip::Helper::DhcpRelay
