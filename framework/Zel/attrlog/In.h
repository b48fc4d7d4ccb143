// The receiving end of an attribute log: bytes go in, whole records come out.
#pragma once

#include <optional>

#include "Zel/attrlog/ByteQueue.h"
#include "Zel/attrlog/Record.h"

namespace Zel::NboAttrLog {

/// What a peer may make this process hold. Going over a limit raises RangeException.
struct Limits {
  /// Stops a peer from filling memory with a record that never ends.
  std::size_t maxRecordBytes = std::size_t{64} << 20;
  /// Stops the same with a string, which can span any number of records.
  std::size_t maxStringBytes = std::size_t{32} << 20;
};

/// Every reader is bounded by the current record's payload. Reading past it, or reading bytes that
/// are no value of the type, raises RangeException.
class ZEL_EXPORT In final : public PtrInterface {
 public:
  explicit In(Limits const& limits = {}) noexcept : limits_(limits) {}

  /// Takes bytes from the peer, split anywhere.
  void append(Bytes bytes) { buffer_.append(bytes); }

  /// Leaves the current record, however much of it was read, and enters the next. Returns nothing
  /// until all of that has arrived. Raises RangeException for a malformed frame.
  std::optional<MsgHeader> nextRecord();
  /// Whether bytes have arrived beyond the current record.
  bool hasPartialRecord() const noexcept { return buffer_.size() > recordBytes_; }

  /// The read position, counted from the first byte of the payload.
  std::size_t position() const noexcept { return position_ - payloadStart; }
  /// Moves to any place within the payload.
  void positionIs(std::size_t position);
  std::size_t bytesLeft() const noexcept { return limit_ - position_; }

  /// The result is valid until more bytes are appended or the record is left.
  Bytes nextBytes(std::size_t count) {
    if (count > bytesLeft()) throwTooShort(count);
    position_ += count;
    return {buffer_.data() + position_ - count, count};
  }
  bool nextbool();
  std::uint8_t nextU8() { return nextNumber<std::uint8_t>(); }
  std::uint16_t nextU16() { return nextNumber<std::uint16_t>(); }
  std::uint32_t nextU32() { return nextNumber<std::uint32_t>(); }
  unsigned long long nextU64() { return nextNumber<std::uint64_t>(); }
  std::int32_t nextint() { return static_cast<std::int32_t>(nextU32()); }
  double nextSeconds() { return std::bit_cast<double>(nextU64()); }
  EntityId nextEntityId() { return EntityId(nextU64()); }
  String8 nextString();
  void needSection(PayloadSection section);
  /// Adds a piece of `count` bytes, as Out::writePiece wrote it, to a string being gathered.
  void nextPiece(std::size_t count, String8::Iterator& receiver);

  /// Reads a value of any type that the log can carry.
  template <class T>
  T next();

  /// Overwrites the entity id that was read last.
  void lastEntityIdIs(EntityId id);

  /// Null for a log that stands alone, and once its connection has closed.
  Demuxer* demuxer() const noexcept { return demuxer_; }

 private:
  friend class Demuxer;
  static constexpr std::size_t payloadStart = MsgHeader::wireBytes + sizeof(TransactToken);

  template <class T>
  T nextNumber() {
    return loadNumber<T>(nextBytes(sizeof(T)).data());
  }
  [[noreturn]] void throwTooShort(std::size_t count) const;
  void checkStringSize(std::size_t bytes) const;

  Limits limits_;
  ByteQueue buffer_;  // starts with the current record
  std::size_t recordBytes_ = 0;
  std::size_t position_ = payloadStart;
  std::size_t limit_ = payloadStart;
  Demuxer* demuxer_ = nullptr;
};

template <class T>
T In::next() {
  if constexpr (std::is_same_v<T, bool>) {
    return nextbool();
  } else if constexpr (std::is_unsigned_v<T>) {
    return nextNumber<T>();
  } else if constexpr (std::is_same_v<T, double>) {
    return nextSeconds();
  } else if constexpr (std::is_base_of_v<String8, T>) {
    return nextString();
  } else {
    return T(this, StreamBogon{});
  }
}

}  // namespace Zel::NboAttrLog
