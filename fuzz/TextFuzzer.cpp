// Feeds the text parsers. The first byte of an input picks the parser. A parser may only refuse
// with RangeException, and whatever it accepts must print as a text that reads back the same.
#include <functional>

#include "DhcpRelay/DhcpRelay.h"
#include "Fuzz.h"
#include "OldDhcpFwd/OldDhcpFwd.h"
#include "Zel/Generic.h"

namespace {

using namespace Ip::Helper::DhcpRelay;
using Zel::String8;

struct Parser {
  /// Reads a text, and prints what it has read.
  std::function<String8(String8 const&)> reprint;
  String8 validText;
};

/// The text form, read through the type object.
template <class T>
Parser textForm(T const& sample) {
  // The wrapper keeps an entity alive, without which its text would denote nothing.
  auto const wrapper = Zel::box(sample);
  auto const reprint = [wrapper](String8 const& text) {
    return wrapper->type()->genericIf(text, false)->strRep();
  };
  return {reprint, wrapper->strRep()};
}

template <class Address>
Parser usualText(char const* sample) {
  return {[](String8 const& text) { return Address(text.view()).stringValue(); }, sample};
}

std::vector<Parser> const& parsers() {
  using namespace Plix;
  static std::vector<Parser> const all = {
      usualText<EthAddr>("02:00:5e:10:00:01"),
      usualText<IpAddr>("10.0.200.1"),
      usualText<Ip6Addr>("2001:db8::ffff:1"),
      usualText<IpGenAddr>("::ffff:10.0.0.1"),
      {[](String8 const& text) { return stringValue(BootpOptionInstance(text)); }, "bootpReply"},
      {[](String8 const& text) { return stringValue(SmartRelayEnabledInstance(text)); }, "srOn"},
      textForm(true),
      textForm(static_cast<unsigned char>(255)),
      textForm(4000000000U),
      textForm(18446744073709551615ULL),
      textForm(-1.5e-300),
      textForm(String8("it's \\ \n\x7f Zürich")),
      textForm(Zel::Name("eth0")),
      textForm(bootpRequest),
      textForm(srOff),
      textForm(L3::VrfName("red")),
      textForm(EthAddr("02:00:5e:10:00:01")),
      textForm(IpAddr("10.0.200.1")),
      textForm(Ip6Addr("fe80::1")),
      textForm(IpGenAddr()),
      textForm(IntfId("Ethernet1/1")),
      textForm(VrfIpPair("red", IpGenAddr("10.0.0.1"))),
      textForm(VrfHostnamePair("blue", "dhcp.example")),
      textForm(configFactory("relay")),
      textForm(intfStatusFactory(IntfId("eth0"))),
      textForm(crossVrfClientBindingFactory(EthAddr("02:00:00:00:00:01"))),
      textForm(Ip::Dhcp::Relay::configFactory("legacy")),
  };
  return all;
}

}  // namespace

extern "C" ZEL_EXPORT int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::vector<std::string> inputs;
  for (Parser const& parser : parsers()) {
    Fuzz::require(parser.reprint(parser.validText) == parser.validText, parser.validText.view());
    inputs.push_back(static_cast<char>(inputs.size()) + parser.validText.stdString());
  }
  Fuzz::seedCorpus(*argc, *argv, inputs);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  if (size == 0) return 0;
  Parser const& parser = parsers()[data[0] % parsers().size()];
  String8 printed;
  try {
    printed = parser.reprint(std::string_view(reinterpret_cast<char const*>(data + 1), size - 1));
  } catch (Zel::RangeException const&) {
    return 0;
  }
  Fuzz::require(parser.reprint(printed) == printed, "the printed text reads back as another value");
  return 0;
}
