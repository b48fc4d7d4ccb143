// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "Plix/IntfId.h"
#include "Schema/model/Fwd.h"

namespace Ip::Helper::DhcpRelay {

/// The counter-reset request of one interface: a member of CounterConfig::intfConfig.
class ZEL_EXPORT IntfCounterConfig final : public Schema::Member {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  explicit IntfCounterConfig(Plix::IntfId intfId);
  ~IntfCounterConfig() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  Plix::IntfId intfId() const { return touched(intfId_); }
  /// The key, read without counting as a read.
  Plix::IntfId const& fwkKey() const noexcept { return intfId_; }
  Zel::String8 keyString() const override { return intfId_.stringValue(); }

  /// Any change asks the agent to reset this interface's counters.
  unsigned char resetCountersTrigger() const { return touched(resetCountersTrigger_); }
  void resetCountersTriggerIs(unsigned char value);
  unsigned char resetCountersTriggerInc(unsigned char delta);

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  Plix::IntfId const intfId_;
  unsigned char resetCountersTrigger_ = 0;
};

class ZEL_EXPORT IntfCounterConfig::NotifieeConst : public Zel::NotifieeOf<IntfCounterConfig> {
 public:
  ~NotifieeConst() override;

  virtual void onResetCountersTrigger() {}
};

class ZEL_EXPORT IntfCounterConfig::Notifiee : public IntfCounterConfig::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<IntfCounterConfig> intfCounterConfigFactory(Plix::IntfId intfId);

}  // namespace Ip::Helper::DhcpRelay
