// The registry's descriptor of each attribute that can change, by its row.
#pragma once

#include "Schema/model/Row.h"

namespace Schema {

/// Written once, while the library is being loaded.
template <ReactiveRow R>
inline constinit Zel::ZelAttr const* cachedDescriptor = nullptr;

/// Null if the introspection reactor was not ready when the library was loaded.
template <ReactiveRow R>
Zel::ZelAttr const* descriptor(R const&) noexcept {
  return cachedDescriptor<R>;
}

}  // namespace Schema
