// The sending end of an attribute log: records go in, bytes come out.
#pragma once

#include <exception>

#include "Zel/attrlog/In.h"

namespace Zel::NboAttrLog {

/// A record is `nextHeaderIs(header)`, the opening token, its values and the closing token;
/// anything out of that order raises InternalException. Only complete records are ever handed out.
///
/// The capacity is a soft limit. Writers ask before they begin a record, and a record that has been
/// begun is taken whatever its size.
class ZEL_EXPORT Out : public PtrInterface {
 public:
  using TransactToken = NboAttrLog::TransactToken;
  using PayloadSection = NboAttrLog::PayloadSection;
  class RoomWaiver;

  static constexpr std::size_t defaultCapacity = std::size_t{256} << 10;

  explicit Out(std::size_t capacity = defaultCapacity, Ptr<In> reverseLog = {},
               String8 peerName = {});

  /// The most that one piece of a string holds. A drained log always has this many bytes free.
  virtual std::size_t maxMessageSize() const;

  /// The input log of the same connection, if there is one.
  Ptr<In> const& reverseLog() const noexcept { return reverseLog_; }
  String8 const& peerName() const noexcept { return peerName_; }

  /// A log that is not open has no room, so changes wait until it is opened again.
  bool isOpen() const noexcept { return isOpen_ && !failure_; }
  void isOpenIs(bool open) noexcept { isOpen_ = open; }
  std::size_t freeBytes() const noexcept {
    return isOpen() && completeBytes_ < capacity_ ? capacity_ - completeBytes_ : 0;
  }
  /// Whether a writer may begin a record now.
  bool hasSufficientBuffer() const noexcept {
    return isRoomWaived() || (freeBytes() > 0 && !isRoomReserved_);
  }
  /// Keeps what room there is, and all that is freed, for the passes.
  void isRoomReservedIs(bool reserved) noexcept { isRoomReserved_ = reserved; }
  bool isRoomWaived() const noexcept { return waivers_ > 0; }

  /// Set when a change could not be put on this log, so that its peer can no longer be trusted to
  /// be up to date. The first failure is kept, and the log never opens again.
  std::exception_ptr const& failure() const noexcept { return failure_; }
  void failureIs(std::exception_ptr const& failure) noexcept;

  /// Starts a record, discarding one that an exception left unfinished.
  void nextHeaderIs(MsgHeader const& header);
  void writeToken(TransactToken token);
  void currentPayloadSectionIs(PayloadSection section) {
    writeNumber(static_cast<std::uint8_t>(section));
  }
  template <std::unsigned_integral T>
  void writeNumber(T value) {
    storeNumber(extendPayload(sizeof value), value);
  }
  void writeBytes(void const* bytes, std::size_t count);
  /// Writes the next piece of a string and moves past it. An empty string writes nothing.
  void writePiece(String8::IteratorConst& position);

  /// The complete records that wait to be sent. Valid until the next write or consume().
  Bytes pending() const noexcept { return {buffer_.data(), completeBytes_}; }
  /// Drops the first `count` bytes of pending().
  void consume(std::size_t count);

 private:
  enum class Stage : std::uint8_t { idle, header, payload };

  void needStage(Stage stage) const {
    if (stage_ != stage) throwOutOfOrder();
  }
  std::uint8_t* extendPayload(std::size_t count) {
    needStage(Stage::payload);
    return buffer_.extend(count);
  }
  [[noreturn]] static void throwOutOfOrder();
  void completeRecord();

  ByteQueue buffer_;  // complete records, then the one being written
  std::size_t completeBytes_ = 0;
  std::size_t capacity_;
  std::optional<std::uint32_t> fixedSize_;
  Stage stage_ = Stage::idle;
  bool isOpen_ = true;
  bool isRoomReserved_ = false;
  unsigned waivers_ = 0;
  Ptr<In> reverseLog_;
  String8 peerName_;
  std::exception_ptr failure_;
};

/// While one exists, every writer is told that there is room. Code that counts on its writers to
/// write, and throttles itself between records, holds one.
class Out::RoomWaiver {
 public:
  explicit RoomWaiver(Ptr<Out> out) noexcept : out_(std::move(out)) {
    if (out_) ++out_->waivers_;
  }
  RoomWaiver(RoomWaiver const&) = delete;
  RoomWaiver& operator=(RoomWaiver const&) = delete;
  ~RoomWaiver() {
    if (out_) --out_->waivers_;
  }

 private:
  Ptr<Out> out_;
};

/// bool, or an unsigned number of any width.
template <std::unsigned_integral T>
Ptr<Out> const& operator<<(Ptr<Out> const& out, T value) {
  out->writeNumber(std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T>{value});
  return out;
}
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, int value) {
  return out << static_cast<std::uint32_t>(value);
}
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, double value) {
  return out << std::bit_cast<std::uint64_t>(value);
}
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, EntityId const& id) {
  return out << id.value();
}
ZEL_EXPORT Ptr<Out> const& operator<<(Ptr<Out> const& out, String8 const& string);
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, TypeId const& type) {
  return out << type.fullName;
}
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, TransactToken token) {
  out->writeToken(token);
  return out;
}
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, PayloadSection section) {
  out->currentPayloadSectionIs(section);
  return out;
}
inline Ptr<Out> const& operator<<(Ptr<Out> const& out, String8::IteratorConst& position) {
  out->writePiece(position);
  return out;
}

/// Writes one whole record.
template <class... Values>
void writeRecord(Ptr<Out> const& out, MsgHeader const& header, Values&&... values) {
  out->nextHeaderIs(header);
  ((out << TransactToken::begin) << ... << values) << TransactToken::end;
}

}  // namespace Zel::NboAttrLog
