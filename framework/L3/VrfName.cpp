/*
 * Checks the length of a VRF name on each way in, and leaves its text and log forms to the string
 * inside.
 */
#include "L3/VrfName.h"

#include "Zel/attrlog/Out.h"

namespace L3 {

VrfName::VrfName(Zel::String8 name) : name_(std::move(name)) {
  // Reads the member, as the parameter has been moved from. The limit counts bytes, not
  // characters: 100 pass and 101 raise.
  if (name_.bytes() > maxBytes) Zel::throwRangeException("VrfName::bytes > 100 not allowed");
}

// The null pointer only selects the overload for strings. Delegating sends parsed text through the
// length check.
VrfName::VrfName(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end)
    : VrfName(Zel::sequenceToValue(it, end, static_cast<Zel::String8*>(nullptr))) {}

VrfName::VrfName(Zel::NboAttrLog::In* in, Zel::StreamBogon) : VrfName(in->nextString()) {}

Zel::String8 valueToStrep(VrfName const& name) { return Zel::valueToStrep(name.stringValue()); }

VrfName sequenceToValue(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end,
                        VrfName*) {
  return {it, end};
}

std::ostream& operator<<(std::ostream& stream, VrfName const& name) {
  return stream << name.stringValue();
}

Zel::Ptr<Zel::NboAttrLog::Out> const& operator<<(Zel::Ptr<Zel::NboAttrLog::Out> const& out,
                                                 VrfName const& name) {
  return out << name.stringValue();
}

}  // namespace L3
