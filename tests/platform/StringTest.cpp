/*
 * Tests the string type and its quoted text form with bytes that C strings handle badly, such as
 * NUL and 0xff. It covers comparison, shared storage, formatting and the round trip from value to
 * text and back, with the column that a parse error reports.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "Zel/core/Strep.h"
#include "tests/support/Values.h"

namespace Zel {
namespace {

using namespace std::string_view_literals;
using Support::raisesRange;
using testing::StartsWith;

TEST(String, ComparesByContentAsUnsignedBytes) {
  // Bytes compare as unsigned, so 0xff comes last; as a signed char it would come before the
  // letters.
  std::string_view const ascending[] = {"", "\0"sv, "a", "a\0"sv, "a\0b"sv, "ab", "b", "\xff"};
  for (auto const& a : ascending) {
    for (auto const& b : ascending) {
      EXPECT_EQ(String8(a) == Name(b), &a == &b);
      EXPECT_EQ(String8(a) < String8(b), &a < &b);
      EXPECT_EQ(String8(a).hash() == String8(b).hash(), &a == &b);
    }
  }
  EXPECT_EQ(String8(static_cast<char const*>(nullptr)), String8());
}

TEST(String, CopiesShareTheirBytesAndOutliveTheOriginal) {
  String8 original = "a\0b"sv;
  Name const copy = original;
  EXPECT_EQ(static_cast<void const*>(copy.charPtr()), original.charPtr());

  original = original + "c";
  EXPECT_EQ(Support::streamed(original), "a\0bc"sv);
  // Reads one byte past the three of the text to see the NUL that ends it.
  EXPECT_EQ(std::string_view(copy.charPtr(), 4), "a\0b\0"sv);
}

TEST(String, FormatsToAnyLength) {
  std::string const text(10000, 'x');
  EXPECT_EQ(format("%s=%d", text.c_str(), -7), text + "=-7");
}

TEST(TextForm, ReadsBackAnyBytes) {
  auto texts = Support::awkwardTexts();
  std::string& everyByte = texts.emplace_back(256, '\0');
  std::iota(everyByte.begin(), everyByte.end(), 0);
  for (String8 const text : texts) EXPECT_EQ(Support::throughText(text), text);

  // Quote and backslash get a backslash and the newline a hex escape, while the two UTF-8 bytes of
  // ü stay as they are.
  EXPECT_EQ(valueToStrep("it's \\ ü\n"), R"('it\'s \\ ü\x0a')");
}

TEST(TextForm, SaysWhatIsMalformedAndWhere) {
  // Blanks at the front are skipped but count as columns.
  std::pair<char const*, char const*> const cases[] = {
      {"", R"(expected "'" at column 0)"},
      {" \tabc'", R"(expected "'" at column 2)"},
      {"'abc", "expected a closing quote at column 4"},
      {R"('a\')", "expected a closing quote at column 4"},
      {R"('a\)", "expected an escape"},
      {R"('\q')", "expected an escape"},
      {R"('\x4')", "expected an escape"},
      {R"('\x-1')", "expected an escape"},
      {"'a'b", "junk at column 3 deserializing 'a'b"},
  };
  for (auto const& each : cases) {
    EXPECT_THAT([&] { strepToValue<String8>(each.first); }, raisesRange(StartsWith(each.second)))
        << each.first;
  }
}

TEST(TextForm, AReaderStopsAtTheEndItIsGiven) {
  String8 const text = "'ab'";
  auto it = text.begin();
  // Ends before the closing quote at index 3, which the reader must not use although the string
  // holds it.
  String8::IteratorConst const end(text, 3);
  EXPECT_THROW(sequenceToValue(it, end, static_cast<String8*>(nullptr)), RangeException);
}

}  // namespace
}  // namespace Zel
