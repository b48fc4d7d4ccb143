// The text, stream and attribute-log forms that all network value types share.
#pragma once

#include <concepts>
#include <iosfwd>

#include "Zel/core/Strep.h"

namespace Plix {

template <class T>
concept Value = requires(T const& value, Zel::Ptr<Zel::NboAttrLog::Out> const& out) {
  T(value.stringValue().view());
  value.write(out);
};

/// The usual text, as a quoted string.
template <Value T>
Zel::String8 valueToStrep(T const& value) {
  return Zel::valueToStrep(value.stringValue());
}

template <Value T>
T sequenceToValue(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end, T*) {
  return T(Zel::sequenceToValue(it, end, static_cast<Zel::String8*>(nullptr)).view());
}

template <Value T>
std::ostream& operator<<(std::ostream& stream, T const& value) {
  return stream << value.stringValue();
}

template <Value T>
Zel::Ptr<Zel::NboAttrLog::Out> const& operator<<(Zel::Ptr<Zel::NboAttrLog::Out> const& out,
                                                 T const& value) {
  value.write(out);
  return out;
}

}  // namespace Plix
