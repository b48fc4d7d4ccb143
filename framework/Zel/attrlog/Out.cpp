#include "Zel/attrlog/Out.h"

#include <algorithm>
#include <limits>

#include "Zel/core/Exception.h"

namespace Zel::NboAttrLog {
namespace {

constexpr std::size_t largestPiece = 32768;

template <class T>
void put(std::uint8_t*& at, T value) {
  storeNumber(at, value);
  at += sizeof value;
}

}  // namespace

Out::Out(std::size_t capacity, Ptr<In> reverseLog, String8 peerName)
    : capacity_(capacity), reverseLog_(std::move(reverseLog)), peerName_(std::move(peerName)) {
  if (capacity == 0) throwRangeException("an attribute log cannot have a capacity of 0");
}

std::size_t Out::maxMessageSize() const { return std::min(capacity_, largestPiece); }

void Out::failureIs(std::exception_ptr const& failure) noexcept {
  if (!failure_) failure_ = failure;
}

void Out::nextHeaderIs(MsgHeader const& header) {
  stage_ = Stage::idle;
  buffer_.truncate(completeBytes_);
  std::uint8_t* at = buffer_.extend(MsgHeader::wireBytes);
  put(at, header.entityId.value());
  put(at, static_cast<std::uint32_t>(header.attributeId));
  put(at, static_cast<std::uint8_t>(header.sizeFlag));
  put(at, header.fixedSize);
  put(at, header.tagWord);
  put(at, header.trailer);
  fixedSize_.reset();
  if (header.sizeFlag == MsgHeader::SizeFlag::fixed) fixedSize_ = header.fixedSize;
  stage_ = Stage::header;
}

void Out::writeToken(TransactToken token) {
  bool const opens = token == TransactToken::begin;
  needStage(opens ? Stage::header : Stage::payload);
  *buffer_.extend(1) = static_cast<std::uint8_t>(token);
  stage_ = opens ? Stage::payload : Stage::idle;
  if (!opens) completeRecord();
}

void Out::completeRecord() {
  std::size_t const size = buffer_.size() - completeBytes_ - frameBytes;
  if (size > std::numeric_limits<std::uint32_t>::max() || size != fixedSize_.value_or(size)) {
    throwInternalException(format("a payload of %zu bytes does not fit its header", size));
  }
  storeNumber(buffer_.data() + completeBytes_ + MsgHeader::sizeOffset,
              static_cast<std::uint32_t>(size));
  completeBytes_ = buffer_.size();
}

void Out::writeBytes(void const* bytes, std::size_t count) {
  std::copy_n(static_cast<std::uint8_t const*>(bytes), count, extendPayload(count));
}

void Out::writePiece(String8::IteratorConst& position) {
  std::string_view const rest = position.rest();
  if (rest.empty()) return;
  std::size_t const count = std::min(rest.size(), maxMessageSize());
  writeNumber(static_cast<std::uint32_t>(rest.size()));
  writeBytes(rest.data(), count);
  position += count;
}

void Out::consume(std::size_t count) {
  if (count > completeBytes_) throwRangeException("more bytes consumed than were pending");
  completeBytes_ -= count;
  buffer_.consume(count);
}

void Out::throwOutOfOrder() {
  throwInternalException("a record is a header, an opening token, values and a closing token");
}

Ptr<Out> const& operator<<(Ptr<Out> const& out, String8 const& string) {
  out->writeNumber(static_cast<std::uint32_t>(string.bytes()));
  out->writeBytes(string.charPtr(), string.bytes());
  return out;
}

}  // namespace Zel::NboAttrLog
