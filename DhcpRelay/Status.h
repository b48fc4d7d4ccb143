// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "Acl/Acl.h"
#include "DhcpRelay/IntfStatus.h"
#include "Schema/model/Fwd.h"

namespace Ip::Helper::DhcpRelay {

/// What the relay agent reports.
class ZEL_EXPORT Status final : public Zel::Entity {
 public:
  // The notifiee classes need Status to be complete enough to derive from NotifieeOf<Status>, so
  // they are defined after it.
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  using IntfStatusMap = Schema::CollectionOf<IntfStatus, Plix::IntfId>;

  explicit Status(Zel::Name name);
  ~Status() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  /// The counters of each interface.
  IntfStatusMap const& intfStatus() const { return touched(intfStatus_); }
  // Looks up one interface and can yield null. Use intfStatusIs where a ValidPtr is wanted.
  Zel::Ptr<IntfStatus> intfStatus(Plix::IntfId key) const;
  Zel::ValidPtr<IntfStatus> intfStatusIs(Plix::IntfId key);
  Zel::Ptr<IntfStatus> newIntfStatus(Plix::IntfId key);
  Zel::Ptr<IntfStatus> intfStatusDel(Plix::IntfId key);
  // The caller's iterator is passed by non-const reference, so the call can change it during a
  // walk.
  Zel::Ptr<IntfStatus> intfStatusDel(IntfStatusMap::Iterator& it);
  void intfStatusDelAll();
  void intfStatusNotify(Plix::IntfId key);

  // False at first, and kept apart from the counters with its own writer and callback.
  bool runControl() const { return touched(runControl_); }
  void runControlIs(bool value);

  /// In seconds; the time of construction at first.
  double lastResetAllTime() const { return touched(lastResetAllTime_); }
  // Covers the totals as a whole; each interface keeps a lastResetTime of its own in IntfStatus.
  void lastResetAllTimeIs(double const& value);

  // The totals are fields of their own, not sums taken over intfStatus_ when read. Code that
  // counts a packet for an interface must not expect this reader to add it up.
  unsigned long long totalRequestsReceived() const { return touched(totalRequestsReceived_); }
  void totalRequestsReceivedIs(unsigned long long const& value);
  unsigned long long totalRequestsReceivedInc(unsigned long long const& delta);

  // Has no counterpart in IntfStatus, so forwarded requests cannot be broken down by interface
  // from this model.
  unsigned long long totalRequestsForwarded() const { return touched(totalRequestsForwarded_); }
  void totalRequestsForwardedIs(unsigned long long const& value);
  unsigned long long totalRequestsForwardedInc(unsigned long long const& delta);

  unsigned long long totalRequestsDropped() const { return touched(totalRequestsDropped_); }
  void totalRequestsDroppedIs(unsigned long long const& value);
  unsigned long long totalRequestsDroppedInc(unsigned long long const& delta);

  unsigned long long totalRepliesReceived() const { return touched(totalRepliesReceived_); }
  void totalRepliesReceivedIs(unsigned long long const& value);
  unsigned long long totalRepliesReceivedInc(unsigned long long const& delta);

  unsigned long long totalRepliesForwarded() const { return touched(totalRepliesForwarded_); }
  void totalRepliesForwardedIs(unsigned long long const& value);
  unsigned long long totalRepliesForwardedInc(unsigned long long const& delta);

  unsigned long long totalRepliesDropped() const { return touched(totalRepliesDropped_); }
  void totalRepliesDroppedIs(unsigned long long const& value);
  // Like the other totals, this one can be raised by a delta or overwritten, but has no ...Dec.
  // The argument is a reference to const, so temporaries and literals may be passed.
  unsigned long long totalRepliesDroppedInc(unsigned long long const& delta);

  /// Not held to the maximum below, and wraps in both directions.
  unsigned int numSmartRelayedHosts() const { return touched(numSmartRelayedHosts_); }
  void numSmartRelayedHostsIs(unsigned int value);
  unsigned int numSmartRelayedHostsInc(unsigned int delta);
  // The only decrement in this class. With a 32-bit unsigned int, taking 1 from 0 leaves
  // 4294967295, and adding 1 to that gives 0 again, so the caller must keep its increments and
  // decrements paired.
  unsigned int numSmartRelayedHostsDec(unsigned int delta);

  // Callable without an object and usable in constant expressions. Since the writers do not apply
  // it, 100001 is stored as given, and a caller that wants the limit has to compare first.
  static constexpr unsigned int numSmartRelayedHostsMax() { return 100000; }

  /// When the counters were last refreshed, in seconds.
  double counterUpdateTime() const { return touched(counterUpdateTime_); }
  // Starts at 0.0, unlike lastResetAllTime, which starts at the current time.
  // CounterConfig::counterUpdateRequestTime, the time of the latest request, starts at 0.0 as
  // well.
  void counterUpdateTimeIs(double const& value);

  /// The state of the service's ACLs; none at first.
  Zel::Ptr<Acl::StatusService> aclStatusService() const { return touched(aclStatusService_); }
  // A single child rather than a collection: the name is not a key to choose among several, and
  // aclStatusServiceDel needs no argument.
  Zel::ValidPtr<Acl::StatusService> aclStatusServiceIs(Zel::Name name);
  Zel::Ptr<Acl::StatusService> newAclStatusService(Zel::Name name);
  Zel::Ptr<Acl::StatusService> aclStatusServiceDel();

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  IntfStatusMap intfStatus_;
  bool runControl_ = false;
  // Taken when the object is built, so a new Status reads as though it had just been reset, which
  // agrees with the zero totals below.
  double lastResetAllTime_ = Zel::now();
  unsigned long long totalRequestsReceived_ = 0;
  unsigned long long totalRequestsForwarded_ = 0;
  unsigned long long totalRequestsDropped_ = 0;
  unsigned long long totalRepliesReceived_ = 0;
  unsigned long long totalRepliesForwarded_ = 0;
  unsigned long long totalRepliesDropped_ = 0;
  unsigned int numSmartRelayedHosts_ = 0;
  double counterUpdateTime_ = 0.0;
  Zel::Ptr<Acl::StatusService> aclStatusService_;
};

class ZEL_EXPORT Status::NotifieeConst : public Zel::NotifieeOf<Status> {
 public:
  ~NotifieeConst() override;

  // The keyed overload names the interface. A subclass that overrides it alone hides the overload
  // without arguments from callers using the subclass's type.
  virtual void onIntfStatus(Plix::IntfId) {}
  virtual void onIntfStatuszelImmediate() {}
  virtual void onIntfStatus() {}
  virtual void onRunControl() {}
  virtual void onLastResetAllTime() {}
  // The total callbacks carry no value, so a handler reads the new number through the matching
  // reader.
  virtual void onTotalRequestsReceived() {}
  virtual void onTotalRequestsForwarded() {}
  virtual void onTotalRequestsDropped() {}
  virtual void onTotalRepliesReceived() {}
  virtual void onTotalRepliesForwarded() {}
  virtual void onTotalRepliesDropped() {}
  virtual void onNumSmartRelayedHosts() {}
  virtual void onCounterUpdateTime() {}
  virtual void onAclStatusService() {}
};

class ZEL_EXPORT Status::Notifiee : public Status::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<Status> statusFactory(Zel::Name name);

}  // namespace Ip::Helper::DhcpRelay
