/*
 * Tests network addresses and names as values: text form, log form, order, refusal of malformed
 * input and spread of the hash. One template carries a list of texts through these forms, a second
 * feeds malformed texts to a constructor, and a third counts how sequential keys fall into
 * buckets. The order of a list given to the first is itself the expectation.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "L3/VrfName.h"
#include "Plix/Address.h"
#include "Plix/IntfId.h"
#include "tests/support/Values.h"

namespace Plix {
namespace {

using namespace std::string_view_literals;
using namespace Support;
using testing::HasSubstr;

// The first text is that of the default value.
template <class T>
void checkForms(std::vector<std::string> const& ascending) {
  EXPECT_EQ(T(), T(ascending.front()));
  for (auto const& text : ascending) {
    SCOPED_TRACE(text);
    T const value(text);
    EXPECT_EQ(streamed(value), text);
    EXPECT_EQ(throughText(value), value);
    EXPECT_EQ(throughLog(value), value);
    for (auto const& other : ascending) {
      // Addresses within the vector stand for positions, so the list must be strictly ascending
      // and free of duplicates.
      EXPECT_EQ(value == T(other), &text == &other);
      EXPECT_EQ(value < T(other), &text < &other);
    }
  }
}

TEST(NetworkValue, PrintsReadsBackAndOrders) {
  checkForms<EthAddr>({"00:00:00:00:00:00", "02:00:00:00:00:01", "ff:0a:b0:00:00:00"});
  checkForms<IpAddr>({"0.0.0.0", "9.0.0.2", "10.0.0.1", "255.255.255.255"});
  checkForms<Ip6Addr>({"::", "::1", "::ffff:10.0.0.1", "2001:db8::1", "ff02::1:2"});
  checkForms<IpGenAddr>({"none", "0.0.0.0", "10.0.0.1", "::", "::ffff:10.0.0.1", "a00:1::"});

  auto names = awkwardTexts();
  // std::string compares as unsigned bytes, the order that the names must follow too; the default
  // name's text has to end up in front.
  std::sort(names.begin(), names.end());
  checkForms<IntfId>(names);
  checkForms<L3::VrfName>(names);

  EXPECT_EQ(EthAddr("02:AB:00:00:00:01").bytes(), (EthAddr::Bytes{2, 0xab, 0, 0, 0, 1}));
  EXPECT_EQ(IpGenAddr("10.0.0.1").v4Addr().bytes(), (IpAddr::Bytes{10, 0, 0, 1}));
}

template <class T>
void checkRefused(char const* kind, std::vector<std::string_view> const& texts) {
  for (std::string_view const text : texts) {
    std::string const complaint = Zel::valueToStrep(text).stdString() + " is not an " + kind;
    EXPECT_THAT([&] { return T(text); }, raisesRange(HasSubstr(complaint)));
  }
}

TEST(NetworkValue, SaysWhichTextIsMalformed) {
  checkRefused<EthAddr>("Ethernet", {"", "02:00:00:00:00", "02:00:00:00:00:011", "2:0:0:0:0:1",
                                     "02-00-00-00-00-01", "02:00:00:00:00:0g"});
  // The sv literals keep the NUL and what follows it. A parser of C strings would stop there and
  // accept 10.0.0.1.
  checkRefused<IpAddr>("IPv4", {"", "10.0.0", "10.0.0.256", " 10.0.0.1", "10.0.0.1\0x"sv, "::1"});
  checkRefused<Ip6Addr>("IPv6", {"", "1::2::3", "12345::", "::1\0"sv, "10.0.0.1"});
  checkRefused<IpGenAddr>("IP", {"", "server", "10.0.0.1:67"});
}

TEST(NetworkValue, RefusesMalformedBytesOnALog) {
  EXPECT_THAT([] { recordOf(std::uint8_t{5})->next<IpGenAddr>(); },
              raisesRange(HasSubstr("bad address family 5")));
  // Family 6 needs sixteen address bytes, but an IPv4 address follows.
  EXPECT_THROW(recordOf(std::uint8_t{6}, IpAddr())->next<IpGenAddr>(), Zel::RangeException);
}

TEST(NetworkValue, AVrfNameHoldsAHundredBytesHoweverItIsMade) {
  Zel::String8 const longest = std::string(100, 'v');
  EXPECT_EQ(throughLog(throughText(L3::VrfName(longest))).stringValue(), longest);
  EXPECT_EQ(L3::VrfName(static_cast<char const*>(nullptr)), L3::VrfName());

  Zel::String8 const tooLong = longest + "v";
  auto const isRefused = raisesRange("VrfName::bytes > 100 not allowed");
  EXPECT_THAT([&] { return L3::VrfName(tooLong.view()); }, isRefused);
  EXPECT_THAT([&] { Zel::strepToValue<L3::VrfName>(valueToStrep(tooLong)); }, isRefused);
  EXPECT_THAT([&] { recordOf(tooLong)->next<L3::VrfName>(); }, isRefused);
}

// 4096 keys in as many buckets: chance alone hardly ever puts more than 9 into one.
template <class T>
int fullestBucket(char const* pattern) {
  std::array<int, 4096> load{};
  for (int i = 0; i < 4096; ++i) {
    ++load[T(Zel::format(pattern, i / 64, i % 64).view()).hash() % load.size()];
  }
  return *std::max_element(load.begin(), load.end());
}

TEST(NetworkValue, SequentialKeysSpreadOverTheLowBitsOfTheHash) {
  EXPECT_LE(fullestBucket<EthAddr>("02:00:00:00:%02x:%02x"), 9);
  EXPECT_LE(fullestBucket<IpAddr>("10.0.%d.%d"), 9);
  EXPECT_LE(fullestBucket<Ip6Addr>("2001:db8::%x:%x"), 9);
  EXPECT_LE(fullestBucket<IpGenAddr>("10.%d.%d.1"), 9);
  EXPECT_LE(fullestBucket<IntfId>("Ethernet%d/%d"), 9);
  EXPECT_LE(fullestBucket<Zel::Name>("e%d.%d"), 9);
}

}  // namespace
}  // namespace Plix
