// The type objects of the ACL entities.
#include "Acl/Acl.h"
#include "Zel/registry/TypeObjects.h"

namespace Acl {
namespace {

std::vector<Zel::TypeDecl> describe() {
  // Both constructors take just a name, so the two declarations share this argument.
  Zel::ArgDecl const name{"name", Zel::typeOf<Zel::Name>};
  return {Zel::entityDecl<ServiceAclTypeVrfMap>("Acl::ServiceAclTypeVrfMap", name),
          Zel::entityDecl<StatusService>("Acl::StatusService", name)};
}

// Constant initialization has this ready before the constructor function below runs, whatever the
// order of dynamic initializers.
constinit Zel::Module types(describe);

// A plain function, so that both `_fwkType` methods can hand it to `typeObject`.
void declare() { types.declare(); }
[[gnu::constructor]] void start() { types.start(); }

}  // namespace

Zel::ZelType* ServiceAclTypeVrfMap::_fwkType() {
  return Zel::typeObject<Zel::EntityType<ServiceAclTypeVrfMap>>(declare, "ServiceAclTypeVrfMap");
}

Zel::ZelType* StatusService::_fwkType() {
  return Zel::typeObject<Zel::EntityType<StatusService>>(declare, "StatusService");
}

}  // namespace Acl
