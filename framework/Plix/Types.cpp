// The type objects of the network value types.
#include "Plix/Address.h"
#include "Plix/IntfId.h"
#include "Zel/registry/TypeObjects.h"

namespace Plix {
namespace {

// A value type has to be listed here under its qualified name, and also needs a `_fwkType()`
// below, which passes the short one.
std::vector<Zel::TypeDecl> describe() {
  constexpr auto value = Zel::TypeKind::value;
  return {
      Zel::typeDecl<IntfId>(value, "Plix::IntfId"), Zel::typeDecl<EthAddr>(value, "Plix::EthAddr"),
      Zel::typeDecl<IpAddr>(value, "Plix::IpAddr"), Zel::typeDecl<Ip6Addr>(value, "Plix::Ip6Addr"),
      Zel::typeDecl<IpGenAddr>(value, "Plix::IpGenAddr")};
}

// Being constant-initialised, the module exists before `start` runs, which happens while the
// library is loaded and ahead of `main`.
constinit Zel::Module types(describe);

[[gnu::constructor]] void start() { types.start(); }

template <class T>
Zel::ZelType* valueType(char const* name) {
  // The callback declares the whole module, not `T` alone.
  return Zel::typeObject<Zel::ValueType<T>>([] { types.declare(); }, name);
}

}  // namespace

Zel::ZelType* IntfId::_fwkType() { return valueType<IntfId>("IntfId"); }
Zel::ZelType* EthAddr::_fwkType() { return valueType<EthAddr>("EthAddr"); }
Zel::ZelType* IpAddr::_fwkType() { return valueType<IpAddr>("IpAddr"); }
Zel::ZelType* Ip6Addr::_fwkType() { return valueType<Ip6Addr>("Ip6Addr"); }
Zel::ZelType* IpGenAddr::_fwkType() { return valueType<IpGenAddr>("IpGenAddr"); }

}  // namespace Plix
