/*
 * Carries an interface's name to and from an attribute log as one string.
 */
#include "Plix/IntfId.h"

#include "Zel/attrlog/Out.h"

namespace Plix {

IntfId::IntfId(Zel::NboAttrLog::In* in, Zel::StreamBogon) : name_(in->nextString()) {}

void IntfId::write(Zel::Ptr<Zel::NboAttrLog::Out> const& out) const { out << name_; }

}  // namespace Plix
