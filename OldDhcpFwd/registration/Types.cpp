// The module's type objects, and what makes them known when the library is loaded.
#include "OldDhcpFwd/generic/Wrappers.h"
#include "Schema/registration/NameSection.h"
#include "Schema/registration/TypeObjects.h"

namespace Ip::Dhcp::Relay {
namespace {

using Types = Schema::TypeList<IntfConfig, Config>;
using Names = Schema::NameSection<Types>;

[[gnu::used, gnu::section(".zel.type"), gnu::aligned(Names::alignment)]] constinit auto typeNames =
    Names::bytes();

constinit Zel::Module types(Types::describe);

void zelInitOldDhcpFwd() { types.declare(); }

// The number puts this module after the relay module.
[[gnu::constructor(102)]] void staticInitOldDhcpFwd() {
  types.start();
  zelInitOldDhcpFwd();
}

}  // namespace

class IntfConfig::_Type final : public Schema::EntityType<IntfConfig> {};
class Config::_Type final : public Schema::EntityType<Config> {};

Zel::ZelType* IntfConfig::_fwkType() { return Zel::typeObject<_Type>(zelInitOldDhcpFwd); }
Zel::ZelType* Config::_fwkType() { return Zel::typeObject<_Type>(zelInitOldDhcpFwd); }

}  // namespace Ip::Dhcp::Relay
