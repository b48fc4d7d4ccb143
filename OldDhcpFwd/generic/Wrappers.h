// The module's generic wrappers. Other code gets one from a type object.
#pragma once

#include "OldDhcpFwd/model/ConfigTable.h"
#include "Schema/generic/EntityWrapper.h"

namespace Ip::Dhcp::Relay {

class IntfConfig::GenericIf_ final : public Schema::EntityWrapper<IntfConfig> {
  using EntityWrapper::EntityWrapper;
};

class Config::GenericIf_ final : public Schema::EntityWrapper<Config> {
  using EntityWrapper::EntityWrapper;
};

}  // namespace Ip::Dhcp::Relay
