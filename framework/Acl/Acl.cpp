/*
 * Passes each entity's name to the base class, and anchors both destructors here.
 */
#include "Acl/Acl.h"

namespace Acl {

ServiceAclTypeVrfMap::ServiceAclTypeVrfMap(Zel::Name name) : Entity(std::move(name)) {}
ServiceAclTypeVrfMap::~ServiceAclTypeVrfMap() = default;

StatusService::StatusService(Zel::Name name) : Entity(std::move(name)) {}
StatusService::~StatusService() = default;

}  // namespace Acl
