// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "Plix/IntfId.h"
#include "Schema/model/Fwd.h"
#include "Zel/core/Clock.h"

namespace Ip::Helper::DhcpRelay {

/// The counters of one interface: a member of Status::intfStatus.
class ZEL_EXPORT IntfStatus final : public Schema::Member {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  // The interface id is fixed for the object's life, as intfId_ is const and has no writer.
  explicit IntfStatus(Plix::IntfId intfId);
  ~IntfStatus() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  Plix::IntfId intfId() const { return touched(intfId_); }
  /// The key, read without counting as a read.
  Plix::IntfId const& fwkKey() const noexcept { return intfId_; }
  // Uses the field and not intfId(), which would count as a read.
  Zel::String8 keyString() const override { return intfId_.stringValue(); }

  /// In seconds; the time of construction at first.
  double lastResetTime() const { return touched(lastResetTime_); }
  void lastResetTimeIs(double const& value);

  unsigned long long requestsReceived() const { return touched(requestsReceived_); }
  void requestsReceivedIs(unsigned long long const& value);
  // There is no matching ...Dec, so a lower value is written with requestsReceivedIs. The delta is
  // unsigned: passing -1 converts to 18446744073709551615 and does not subtract one.
  unsigned long long requestsReceivedInc(unsigned long long const& delta);

  unsigned long long requestsDropped() const { return touched(requestsDropped_); }
  void requestsDroppedIs(unsigned long long const& value);
  unsigned long long requestsDroppedInc(unsigned long long const& delta);

  // Replies are counted per interface only when forwarded. Received and dropped replies appear
  // just as totals in Status.
  unsigned long long repliesForwarded() const { return touched(repliesForwarded_); }
  void repliesForwardedIs(unsigned long long const& value);
  unsigned long long repliesForwardedInc(unsigned long long const& delta);

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  Plix::IntfId const intfId_;
  // Evaluated anew for each object. If Status is built at 1000.0 and this interface is added at
  // 1060.0, its counters start at zero with 1060.0 here, while Status::lastResetAllTime still
  // begins at 1000.0.
  double lastResetTime_ = Zel::now();
  unsigned long long requestsReceived_ = 0;
  unsigned long long requestsDropped_ = 0;
  unsigned long long repliesForwarded_ = 0;
};

class ZEL_EXPORT IntfStatus::NotifieeConst : public Zel::NotifieeOf<IntfStatus> {
 public:
  ~NotifieeConst() override;

  // The time and each counter report separately, so a reactor interested in all of them overrides
  // four functions.
  virtual void onLastResetTime() {}
  virtual void onRequestsReceived() {}
  virtual void onRequestsDropped() {}
  virtual void onRepliesForwarded() {}
};

class ZEL_EXPORT IntfStatus::Notifiee : public IntfStatus::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<IntfStatus> intfStatusFactory(Plix::IntfId intfId);

}  // namespace Ip::Helper::DhcpRelay
