// The type object of the VRF name.
#include "L3/VrfName.h"
#include "Zel/registry/TypeObjects.h"

namespace L3 {
namespace {

std::vector<Zel::TypeDecl> describe() {
  return {Zel::typeDecl<VrfName>(Zel::TypeKind::value, "L3::VrfName")};
}

constinit Zel::Module types(describe);

[[gnu::constructor]] void start() { types.start(); }

}  // namespace

Zel::ZelType* VrfName::_fwkType() {
  return Zel::typeObject<Zel::ValueType<VrfName>>([] { types.declare(); }, "VrfName");
}

}  // namespace L3
