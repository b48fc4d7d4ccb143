#include "Zel/attrlog/In.h"

#include "Zel/core/Exception.h"

namespace Zel::NboAttrLog {
namespace {

std::string_view asText(Bytes bytes) {
  return {reinterpret_cast<char const*>(bytes.data()), bytes.size()};
}

template <class T>
T take(std::uint8_t const*& at) {
  at += sizeof(T);
  return loadNumber<T>(at - sizeof(T));
}

void needByte(std::uint8_t found, auto wanted, char const* what) {
  if (found != static_cast<std::uint8_t>(wanted)) {
    throwRangeException(format("malformed record: bad %s %u", what, found));
  }
}

}  // namespace

std::optional<MsgHeader> In::nextRecord() {
  buffer_.consume(std::exchange(recordBytes_, 0));
  position_ = limit_ = payloadStart;
  if (buffer_.size() < payloadStart) return std::nullopt;

  std::uint8_t const* at = buffer_.data();
  MsgHeader header;
  header.entityId = EntityId(take<std::uint64_t>(at));
  header.attributeId = static_cast<AttributeId>(take<std::uint32_t>(at));
  auto const sizeFlag = take<std::uint8_t>(at);
  auto const size = take<std::uint32_t>(at);
  header.tagWord = take<std::uint32_t>(at);
  if (sizeFlag == static_cast<std::uint8_t>(MsgHeader::SizeFlag::fixed)) {
    header.sizeFlag = MsgHeader::SizeFlag::fixed;
    header.fixedSize = size;
  } else {
    needByte(sizeFlag, MsgHeader::SizeFlag::variable, "size flag");
  }
  needByte(take<std::uint8_t>(at), header.trailer, "trailer byte");
  needByte(take<std::uint8_t>(at), TransactToken::begin, "opening token");

  std::uint64_t const total = std::uint64_t{size} + frameBytes;
  if (total > limits_.maxRecordBytes) {
    throwRangeException(format("a record of %llu bytes is over the limit of %zu",
                               static_cast<unsigned long long>(total), limits_.maxRecordBytes));
  }
  if (buffer_.size() < total) return std::nullopt;
  needByte(at[size], TransactToken::end, "closing token");

  recordBytes_ = static_cast<std::size_t>(total);
  limit_ = payloadStart + size;
  return header;
}

void In::positionIs(std::size_t position) {
  if (position > limit_ - payloadStart) {
    throwRangeException(format("malformed record: offset %zu is past its %zu bytes of payload",
                               position, limit_ - payloadStart));
  }
  position_ = payloadStart + position;
}

bool In::nextbool() {
  std::uint8_t const byte = nextU8();
  if (byte != 0) needByte(byte, true, "bool");
  return byte != 0;
}

String8 In::nextString() {
  std::uint32_t const size = nextU32();
  checkStringSize(size);
  return asText(nextBytes(size));
}

void In::needSection(PayloadSection section) { needByte(nextU8(), section, "payload section"); }

void In::nextPiece(std::size_t count, String8::Iterator& receiver) {
  Bytes const piece = nextBytes(count);
  if (piece.size() <= sizeof(std::uint32_t)) {
    throwRangeException("malformed record: a string piece without text");
  }
  // A piece opens with the number of bytes from its own first to the string's last.
  std::size_t const toEnd = loadNumber<std::uint32_t>(piece.data());
  Bytes const text = piece.subspan(sizeof(std::uint32_t));
  if (toEnd < text.size() || (receiver.pending() != 0 && receiver.pending() != toEnd)) {
    throwRangeException("malformed record: a string piece does not fit the string's length");
  }
  if (receiver.pending() == 0) checkStringSize(toEnd);
  receiver.append(asText(text), toEnd - text.size());
}

void In::lastEntityIdIs(EntityId id) {
  if (position() < sizeof id) throwInternalException("no entity id has been read");
  storeNumber(buffer_.data() + position_ - sizeof id, id.value());
}

void In::throwTooShort(std::size_t count) const {
  throwRangeException(format("malformed record: %zu bytes wanted, %zu left", count, bytesLeft()));
}

void In::checkStringSize(std::size_t bytes) const {
  if (bytes > limits_.maxStringBytes) {
    throwRangeException(
        format("a string of %zu bytes is over the limit of %zu", bytes, limits_.maxStringBytes));
  }
}

}  // namespace Zel::NboAttrLog
