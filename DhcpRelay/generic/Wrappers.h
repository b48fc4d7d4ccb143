// The module's generic wrappers. Other code gets one from a type object.
#pragma once

#include "DhcpRelay/model/ClientContextTable.h"
#include "DhcpRelay/model/ConfigTable.h"
#include "DhcpRelay/model/CounterConfigTable.h"
#include "DhcpRelay/model/StatusTable.h"
#include "DhcpRelay/model/VrfHostnamePairTable.h"
#include "DhcpRelay/model/VrfIpPairTable.h"
#include "Schema/generic/EntityWrapper.h"
#include "Schema/generic/ValueWrapper.h"

namespace Ip::Helper::DhcpRelay {

class VrfIpPair::GenericIf_ final : public Schema::ValueWrapper<VrfIpPair, GenericIf_> {
  using ValueWrapper::ValueWrapper;
};

class VrfHostnamePair::GenericIf_ final : public Schema::ValueWrapper<VrfHostnamePair, GenericIf_> {
  using ValueWrapper::ValueWrapper;
};

class BootpOption_GenericIf_ final
    : public Schema::EnumWrapper<BootpOption, BootpOption_GenericIf_> {
 public:
  using EnumWrapper::EnumWrapper;

  static auto BootpOption_GenericIf_Is(BootpOption value, bool isConst) {
    return GenericIf_Is(value, isConst);
  }
};

class SmartRelayEnabled_GenericIf_ final
    : public Schema::EnumWrapper<SmartRelayEnabled, SmartRelayEnabled_GenericIf_> {
 public:
  using EnumWrapper::EnumWrapper;

  static auto SmartRelayEnabled_GenericIf_Is(SmartRelayEnabled value, bool isConst) {
    return GenericIf_Is(value, isConst);
  }
};

class IntfCounterConfig::GenericIf_ final : public Schema::EntityWrapper<IntfCounterConfig> {
  using EntityWrapper::EntityWrapper;
};

class CounterConfig::GenericIf_ final : public Schema::EntityWrapper<CounterConfig> {
  using EntityWrapper::EntityWrapper;
};

class IntfConfig::GenericIf_ final : public Schema::EntityWrapper<IntfConfig> {
  using EntityWrapper::EntityWrapper;
};

class Config::GenericIf_ final : public Schema::EntityWrapper<Config> {
  using EntityWrapper::EntityWrapper;
};

class IntfStatus::GenericIf_ final : public Schema::EntityWrapper<IntfStatus> {
  using EntityWrapper::EntityWrapper;
};

class Status::GenericIf_ final : public Schema::EntityWrapper<Status> {
  using EntityWrapper::EntityWrapper;
};

class CrossVrfClientBinding::GenericIf_ final
    : public Schema::EntityWrapper<CrossVrfClientBinding> {
  using EntityWrapper::EntityWrapper;
};

class ClientContext::GenericIf_ final : public Schema::EntityWrapper<ClientContext> {
  using EntityWrapper::EntityWrapper;
};

}  // namespace Ip::Helper::DhcpRelay
