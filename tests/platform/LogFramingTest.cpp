/*
 * Tests how attribute log records are framed as bytes: Out writes them, and In takes bytes in
 * pieces of varying length and hands out a record once it is complete. A record is a header, an
 * opening token, a payload and a closing token, and the reader keeps a position inside the current
 * payload, beyond whose end it must not read. The array recordBytes is the reference for the
 * layout, and some tests damage or cut it to see which error they get.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "Zel/attrlog/Out.h"
#include "tests/support/Values.h"

namespace Zel::NboAttrLog {
namespace {

using Support::raisesRange;
using Support::recordOf;
using testing::HasSubstr;

// Attribute id -258 is 0xfffffefe on the wire, and size 2 counts the payload without its two
// tokens.
MsgHeader const header{EntityId(0x0103), -258, MsgHeader::SizeFlag::fixed, 2, 151};

// The record of `header` with the 16-bit number 0xabcd.
std::vector<std::uint8_t> const recordBytes = {0,    0,    0,    0,    0, 0, 1, 3,  // entity id
                                               0xff, 0xff, 0xfe, 0xfe,              // attribute id
                                               0,    0,    0,    0,    2,  // size flag, size
                                               0,    0,    0,    151,  0,  // tag word, trailer
                                               1,    0xab, 0xcd, 3};  // payload between its tokens

TEST(LogFraming, ARecordHasTheseBytes) {
  auto const out = make<Out>();
  writeRecord(out, header, std::uint16_t{0xabcd});
  EXPECT_TRUE(std::ranges::equal(out->pending(), recordBytes));

  In in;
  in.append(recordBytes);
  EXPECT_EQ(in.nextRecord(), header);
  EXPECT_EQ(in.nextU16(), 0xabcd);
}

TEST(LogFraming, EveryKindOfValueReadsBack) {
  auto const in = recordOf(true, std::uint8_t{200}, 4'000'000'000U, ~0ULL, -5, -0.0, std::nan(""),
                           EntityId(77), String8(), PayloadSection::key);
  EXPECT_TRUE(in->nextbool());
  EXPECT_EQ(in->nextU8(), 200);
  EXPECT_EQ(in->nextU32(), 4'000'000'000U);
  EXPECT_EQ(in->nextU64(), ~0ULL);
  EXPECT_EQ(in->nextint(), -5);
  // -0.0 equals 0.0 and a NaN equals nothing, so a plain comparison would not do for these two.
  EXPECT_TRUE(std::signbit(in->nextSeconds()));
  EXPECT_TRUE(std::isnan(in->nextSeconds()));
  EXPECT_EQ(in->nextEntityId(), EntityId(77));
  EXPECT_EQ(in->nextString(), "");
  in->needSection(PayloadSection::key);
  EXPECT_EQ(in->bytesLeft(), 0U);
}

TEST(LogFraming, AnEntityIdCanBeReplacedAndReadAgain) {
  auto const in = recordOf(true, EntityId(3));
  in->nextbool();
  // No entity id has been read yet, so there is none to replace.
  EXPECT_THROW(in->lastEntityIdIs(EntityId(5)), InternalException);
  in->nextEntityId();
  in->lastEntityIdIs(EntityId(5));
  // Positions count from the start of the payload; the bool takes byte 0.
  in->positionIs(1);
  EXPECT_EQ(in->nextEntityId(), EntityId(5));
}

TEST(LogFraming, RecordsSurviveBeingSplitAnywhere) {
  constexpr int count = 500;
  // Lengths stay below 900: i = 30 gives 1110 % 900 = 210 bytes.
  auto const textOf = [](int i) { return std::string(std::size_t(i * 37 % 900), char(i)); };
  std::mt19937 random(1);
  auto const out = make<Out>();
  In in;

  for (int written = 0, read = 0; read < count;) {
    if (written < count && random() % 4 == 0) {
      // The second string is not read, so nextRecord() has to skip what is left of a payload.
      writeRecord(out, {EntityId(), written}, String8(textOf(written)), "left unread");
      ++written;
    }
    std::size_t const wanted = random() % (random() % 2 ? 3 : 500);
    Bytes const piece = out->pending().first(std::min(wanted, out->pending().size()));
    in.append(piece);
    out->consume(piece.size());
    // One piece can complete several records or none.
    while (auto const next = in.nextRecord()) {
      ASSERT_EQ(next->attributeId, read);
      ASSERT_EQ(in.nextString(), textOf(read++));
    }
  }
  EXPECT_FALSE(in.hasPartialRecord());
}

TEST(LogFraming, AMalformedFrameIsNamed) {
  // Offsets into recordBytes. Byte 13 is the highest of the four size bytes, so 9 there asks for
  // 0x09000002 bytes, which is 150,994,946.
  std::pair<std::size_t, char const*> const cases[] = {{12, "bad size flag 9"},
                                                       {13, "is over the limit"},
                                                       {21, "bad trailer byte 9"},
                                                       {22, "bad opening token 9"},
                                                       {25, "bad closing token 9"}};
  for (auto const& [offset, complaint] : cases) {
    auto bytes = recordBytes;
    bytes[offset] = 9;
    In in;
    in.append(bytes);
    EXPECT_THAT([&] { in.nextRecord(); }, raisesRange(HasSubstr(complaint)));
  }
}

TEST(LogFraming, ReadingStaysInsideTheRecord) {
  In in;
  in.append(recordBytes);
  // A second record follows, so a read past the first would find bytes and must be refused by the
  // record's own length.
  in.append(recordBytes);
  ASSERT_TRUE(in.nextRecord());
  EXPECT_THAT([&] { in.nextU32(); }, raisesRange(HasSubstr("4 bytes wanted, 2 left")));
  EXPECT_THROW(in.positionIs(3), RangeException);
  in.positionIs(1);
  // Byte 1 of the payload is 0xcd, or 205, which is neither 0 nor 1.
  EXPECT_THAT([&] { in.nextbool(); }, raisesRange(HasSubstr("bad bool 205")));

  EXPECT_THROW(recordOf(2U, std::uint8_t{'a'})->nextString(), RangeException);
  EXPECT_THROW(recordOf(PayloadSection::key)->needSection(PayloadSection::typeId), RangeException);
}

TEST(LogFraming, LimitsHoldToTheByteAndBeforeThePayloadArrives) {
  In exact({.maxRecordBytes = recordBytes.size()});
  exact.append(recordBytes);
  EXPECT_TRUE(exact.nextRecord());

  In tight({.maxRecordBytes = recordBytes.size() - 1});
  // The header already tells the size, so the refusal must come before the payload does.
  tight.append(Bytes(recordBytes).first(MsgHeader::wireBytes + 1));
  EXPECT_THAT([&] { tight.nextRecord(); },
              raisesRange("a record of 26 bytes is over the limit of 25"));

  auto const out = make<Out>();
  writeRecord(out, {}, "abc", "abcd");
  In in({.maxStringBytes = 3});
  in.append(out->pending());
  ASSERT_TRUE(in.nextRecord());
  EXPECT_EQ(in.nextString(), "abc");
  EXPECT_THAT([&] { in.nextString(); }, raisesRange("a string of 4 bytes is over the limit of 3"));
}

TEST(LogFraming, ALongStringTravelsInPieces) {
  String8 const text = "0123456789";
  auto const out = make<Out>(4U);
  for (auto it = text.begin(); !it.atEnd();) writeRecord(out, {}, it);

  In in({.maxStringBytes = 10});
  in.append(out->pending());
  String8::Iterator receiver;
  // The ten bytes travel as 4, 4 and 2, which leaves these numbers outstanding after each piece.
  for (std::size_t const pending : {6U, 2U, 0U}) {
    ASSERT_TRUE(in.nextRecord());
    in.nextPiece(in.bytesLeft(), receiver);
    EXPECT_EQ(receiver.pending(), pending);
  }
  EXPECT_EQ(receiver.gathered(), text.view());
}

TEST(LogFraming, APieceMustFitItsString) {
  auto const add = [](String8::Iterator receiver, auto... payload) {
    auto const in = recordOf(payload...);
    in->nextPiece(in->bytesLeft(), receiver);
  };
  String8::Iterator begun;
  begun.append("a", 5);
  std::uint16_t const twoBytes = 0;
  EXPECT_THAT([&] { add({}, 0U); }, raisesRange(HasSubstr("without text")));
  EXPECT_THAT([&] { add({}, 1U, twoBytes); }, raisesRange(HasSubstr("does not fit")));
  EXPECT_THAT([&] { add(begun, 6U, twoBytes); }, raisesRange(HasSubstr("does not fit")));
  EXPECT_THAT([&] { add({}, ~0U, twoBytes); }, raisesRange(HasSubstr("over the limit")));
}

TEST(LogFraming, OnlyCompleteRecordsAreHandedOut) {
  auto const out = make<Out>();
  EXPECT_THROW(out << TransactToken::begin, InternalException);
  out->nextHeaderIs(header);
  EXPECT_THROW(out << 1U, InternalException);
  out << TransactToken::begin << 1U;
  EXPECT_THROW(out << TransactToken::end, InternalException) << "four bytes in place of two";
  EXPECT_TRUE(out->pending().empty());
  EXPECT_THROW(out->consume(1), RangeException);

  // The abandoned record must leave no trace in the next one.
  writeRecord(out, header, std::uint16_t{0xabcd});
  EXPECT_TRUE(std::ranges::equal(out->pending(), recordBytes));
}

TEST(LogFraming, RoomFollowsTheCapacityAndTheStateOfTheLog) {
  auto const out = make<Out>(20U);
  writeRecord(out, header, std::uint16_t{0});
  // The record's 26 bytes were accepted though the capacity is 20; going over it shows as a lack
  // of room, not as an error.
  EXPECT_FALSE(out->hasSufficientBuffer());
  {
    Out::RoomWaiver const waiver(out);
    EXPECT_TRUE(out->hasSufficientBuffer());
  }
  out->consume(7);
  // 26 - 7 = 19 bytes remain of the capacity of 20.
  EXPECT_EQ(out->freeBytes(), 1U);
  out->isOpenIs(false);
  // A closed log has no room, whatever the free byte says.
  EXPECT_FALSE(out->hasSufficientBuffer());

  auto const first = std::make_exception_ptr(RangeException("first"));
  out->failureIs(first);
  // The first failure is kept, and after it the log cannot be opened again.
  out->failureIs(std::make_exception_ptr(RangeException("second")));
  out->isOpenIs(true);
  EXPECT_FALSE(out->isOpen());
  EXPECT_EQ(out->failure(), first);
}

}  // namespace
}  // namespace Zel::NboAttrLog
