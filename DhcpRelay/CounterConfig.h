// Schema/model/Fwd.h says who owns what, and what each kind of operation does and can raise.
#pragma once

#include "DhcpRelay/IntfCounterConfig.h"
#include "Schema/model/Fwd.h"

namespace Ip::Helper::DhcpRelay {

/// Requests to the relay agent to reset or refresh its counters.
class ZEL_EXPORT CounterConfig final : public Zel::Entity {
 public:
  class NotifieeConst;
  class Notifiee;
  class ZEL_HIDDEN _Type;
  class ZEL_HIDDEN GenericIf_;
  class ZelNboAttrLogSa;
  struct Attr;
  template <class Base>
  class ZEL_HIDDEN Reactors;

  using IntfConfigMap = Schema::CollectionOf<IntfCounterConfig, Plix::IntfId>;

  explicit CounterConfig(Zel::Name name);
  ~CounterConfig() override;

  static Zel::ZelType* _fwkType();
  Zel::ZelType* fwkType() const override { return _fwkType(); }
  Zel::String8 attributeString(Zel::AttributeId id) const override;

  /// The requests for single interfaces.
  IntfConfigMap const& intfConfig() const { return touched(intfConfig_); }
  Zel::Ptr<IntfCounterConfig> intfConfig(Plix::IntfId key) const;
  Zel::ValidPtr<IntfCounterConfig> intfConfigIs(Plix::IntfId key);
  Zel::Ptr<IntfCounterConfig> newIntfConfig(Plix::IntfId key);
  Zel::Ptr<IntfCounterConfig> intfConfigDel(Plix::IntfId key);
  Zel::Ptr<IntfCounterConfig> intfConfigDel(IntfConfigMap::Iterator& it);
  void intfConfigDelAll();
  void intfConfigNotify(Plix::IntfId key);

  /// Any change asks the agent to reset all counters.
  unsigned char resetAllCountersTrigger() const { return touched(resetAllCountersTrigger_); }
  void resetAllCountersTriggerIs(unsigned char value);
  unsigned char resetAllCountersTriggerInc(unsigned char delta);

  /// When fresh counters were last asked for, in seconds.
  double counterUpdateRequestTime() const { return touched(counterUpdateRequestTime_); }
  void counterUpdateRequestTimeIs(double const& value);

 private:
  NboAttrLogSaClass const* nboAttrLogSaClass() const override;

  IntfConfigMap intfConfig_;
  unsigned char resetAllCountersTrigger_ = 0;
  double counterUpdateRequestTime_ = 0.0;
};

class ZEL_EXPORT CounterConfig::NotifieeConst : public Zel::NotifieeOf<CounterConfig> {
 public:
  ~NotifieeConst() override;

  virtual void onIntfConfig(Plix::IntfId) {}
  virtual void onIntfConfigzelImmediate() {}
  virtual void onIntfConfig() {}
  virtual void onResetAllCountersTrigger() {}
  virtual void onCounterUpdateRequestTime() {}
};

class ZEL_EXPORT CounterConfig::Notifiee : public CounterConfig::NotifieeConst {
 public:
  ~Notifiee() override;
};

ZEL_EXPORT Zel::Ptr<CounterConfig> counterConfigFactory(Zel::Name name);

}  // namespace Ip::Helper::DhcpRelay
