// The module's type objects, and what makes them known when the library is loaded.
#include "DhcpRelay/generic/Wrappers.h"
#include "Schema/registration/NameSection.h"
#include "Schema/registration/TypeObjects.h"

namespace Ip::Helper::DhcpRelay {
namespace {

using Types = Schema::TypeList<VrfIpPair, VrfHostnamePair, BootpOption, SmartRelayEnabled,
                               IntfCounterConfig, CounterConfig, IntfConfig, Config, IntfStatus,
                               Status, CrossVrfClientBinding, ClientContext>;
using Names = Schema::NameSection<Types>;

// Nothing refers to this array by name, so `used` keeps the compiler from dropping it. The section
// attribute places the names in .zel.type, with the alignment that NameSection asks for.
[[gnu::used, gnu::section(".zel.type"), gnu::aligned(Names::alignment)]] constinit auto typeNames =
    Names::bytes();

// constinit guarantees that no run-time initializer is needed, so the module object is ready when
// the early constructor below uses it.
constinit Zel::Module types(Types::describe);

// Run by the constructor below and also handed to typeObject by every _fwkType function, so it may
// be called more than once.
void zelInitDhcpRelay() { types.declare(); }

// The number puts this module before the legacy one.
[[gnu::constructor(101)]] void staticInitDhcpRelay() {
  // The module is started before it is declared; both steps act on the same object.
  types.start();
  zelInitDhcpRelay();
}

}  // namespace

// The twelve type classes match the entries of Types. A type added to that list needs its class
// and its _fwkType function here as well.
class VrfIpPair::_Type final : public Schema::ValueType<VrfIpPair> {};
class VrfHostnamePair::_Type final : public Schema::ValueType<VrfHostnamePair> {};
// An enum cannot contain a nested class or a member function, so its type class stands at
// namespace scope and its _fwkType is a free function with the enum's name in it.
class BootpOption__Type final : public Schema::EnumType<BootpOption, BootpOption_GenericIf_> {};
class SmartRelayEnabled__Type final
    : public Schema::EnumType<SmartRelayEnabled, SmartRelayEnabled_GenericIf_> {};
class IntfCounterConfig::_Type final : public Schema::EntityType<IntfCounterConfig> {};
class CounterConfig::_Type final : public Schema::EntityType<CounterConfig> {};
class IntfConfig::_Type final : public Schema::EntityType<IntfConfig> {};
class Config::_Type final : public Schema::EntityType<Config> {};
class IntfStatus::_Type final : public Schema::EntityType<IntfStatus> {};
class Status::_Type final : public Schema::EntityType<Status> {};
class CrossVrfClientBinding::_Type final : public Schema::EntityType<CrossVrfClientBinding> {};
class ClientContext::_Type final : public Schema::EntityType<ClientContext> {};

// Inside a member function `_Type` means the class's own nested type, so the same line yields a
// different type object for each class. Passing zelInitDhcpRelay gives typeObject the means to
// declare the module.
Zel::ZelType* VrfIpPair::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* VrfHostnamePair::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* _fwkType_BootpOption() {
  return Zel::typeObject<BootpOption__Type>(zelInitDhcpRelay);
}
Zel::ZelType* _fwkType_SmartRelayEnabled() {
  return Zel::typeObject<SmartRelayEnabled__Type>(zelInitDhcpRelay);
}
Zel::ZelType* IntfCounterConfig::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* CounterConfig::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* IntfConfig::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* Config::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* IntfStatus::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* Status::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* CrossVrfClientBinding::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }
Zel::ZelType* ClientContext::_fwkType() { return Zel::typeObject<_Type>(zelInitDhcpRelay); }

}  // namespace Ip::Helper::DhcpRelay
