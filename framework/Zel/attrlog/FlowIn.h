#pragma once

#include <memory>

#include "Zel/core/String.h"

namespace Zel::NboAttrLog {

/// What is half received for one entity: an open resynchronisation, or part of a string. The
/// demultiplexer owns it.
class FlowIn final : public PtrInterface {
 public:
  AttributeId aid() const noexcept { return aid_; }
  void aidIs(AttributeId aid) noexcept { aid_ = aid; }

  /// The receiver of the string `aid()`, or null.
  String8::Iterator* iter() const noexcept { return iter_.get(); }
  void iterIs(std::unique_ptr<String8::Iterator> iter) noexcept { iter_ = std::move(iter); }

  /// Set once the end marker of `aid()` has arrived.
  bool handlingTransaction() const noexcept { return handlingTransaction_; }
  void handlingTransactionIs(bool handling) noexcept { handlingTransaction_ = handling; }

 private:
  AttributeId aid_ = 0;
  std::unique_ptr<String8::Iterator> iter_;
  bool handlingTransaction_ = false;
};

}  // namespace Zel::NboAttrLog
