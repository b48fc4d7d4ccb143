#include "Zel/attrlog/FlowOut.h"

#include "Zel/attrlog/StreamAdapter.h"

namespace Zel::NboAttrLog {

FlowOut::FlowOut(Ptr<Out> const& out, Ptr<StreamAdapter> const& adapter,
                 ConnectDesc const& connectDesc, bool isFull, AttributeId start)
    : out_(out),
      adapter_(adapter),
      connectDesc_(connectDesc),
      attrId_(start),
      awaitedBy_(isFull ? adapter->msgChannel() : nullptr) {}

FlowOut::~FlowOut() = default;

void FlowOut::isStoppedIs(bool stopped) noexcept {
  zelDataBitsIs(static_cast<std::uint8_t>(stopped ? dataBits_ | stopBit : dataBits_ & ~stopBit));
}

void FlowOut::bookmarkIs(AttributeId owner, std::any key) {
  bookmark_ = std::move(key);
  bookmarkOwner_ = owner;
}

void FlowOut::valueIterIs(AttributeId owner, String8::IteratorConst position) {
  if (valueIter_) throwInternalException("a flow-out already holds a partly sent string");
  valueIter_ = std::move(position);
  valueIterOwner_ = owner;
}

std::optional<String8::IteratorConst> FlowOut::valueIterDeq(AttributeId owner) noexcept {
  if (valueIterOwner_ != owner) return std::nullopt;
  valueIterOwner_ = 0;
  return std::exchange(valueIter_, std::nullopt);
}

bool FlowOut::resumeStateDel(AttributeId owner) noexcept {
  if (!bookmark_.has_value() || bookmarkOwner_ != owner) return valueIterDeq(owner).has_value();
  bookmark_.reset();
  bookmarkOwner_ = 0;
  return true;
}

void FlowOut::abandon(AttributeId owner) {
  if (resumeStateDel(owner)) pendingAbortIs(owner);
}

void FlowOut::supersede(FlowOut& old) {
  old.abandon(old.bookmarkOwner_);
  old.abandon(old.valueIterOwner_);
  for (ZelPendingAbort const& abort : old.pendingAborts_) pendingAbortIs(abort.key());
}

void FlowOut::pendingAbortIs(AttributeId id) {
  if (!pendingAborts_[id]) newFlag(pendingAborts_, id, true);
}

}  // namespace Zel::NboAttrLog
