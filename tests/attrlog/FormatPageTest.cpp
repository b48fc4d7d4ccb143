// The worked example of docs/attribute-log.md, read from that page.
#include <fstream>

#include "tests/attrlog/Harness.h"

namespace AttrLogTest {
namespace {

// The page's blocks of the given language, without their comments.
std::string blocks(std::string const& language) {
  // A page that cannot be opened gives no lines and so an empty result; the test then stops at its
  // check that records were parsed.
  std::ifstream page(SOURCE_DIR "/docs/attribute-log.md");
  std::string text;
  bool isInside = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with("```")) {
      // Only the exact opening fence switches collecting on. Any other fence, the bare closing one
      // included, compares unequal and switches it off.
      isInside = line == "```" + language;
    } else if (isInside) {
      // Without a '#', find() gives npos and the whole line is kept. Line breaks are dropped,
      // which bytes() would skip anyway.
      text += line.substr(0, line.find('#'));
    }
  }
  return text;
}

TEST(FormatPage, ItsExampleIsWhatIsSentAndRebuildsTheTree) {
  auto const counters = make<CounterConfig>("c");
  counters->intfConfigIs(Plix::IntfId("eth0"))->resetCountersTriggerIs(7);
  counters->counterUpdateRequestTimeIs(1.5);
  auto const source = make<Endpoint>(Side::connecting);
  source->publish(counters);
  source->runFlowOuts();
  counters->intfConfigDel(Plix::IntfId("eth0"));

  std::string const text = bytes(blocks("hex"));
  std::vector<std::uint8_t> const documented(text.begin(), text.end());
  EXPECT_THAT(source->out()->pending(), testing::ElementsAreArray(documented));

  Link link;
  Records records = parse(documented);
  ASSERT_FALSE(records.empty());
  // The last record is the removal of eth0. Holding it back lets the tree be checked while the
  // interface still exists.
  link.sink->feed({records.begin(), records.end() - 1});
  auto const replica = link.replica<CounterConfig>();
  EXPECT_EQ(replica->intfConfig(Plix::IntfId("eth0"))->resetCountersTrigger(), 7);
  EXPECT_EQ(replica->counterUpdateRequestTime(), 1.5);
  link.sink->feed({records.back()});
  EXPECT_TRUE(replica->intfConfig().empty());
}

}  // namespace
}  // namespace AttrLogTest
