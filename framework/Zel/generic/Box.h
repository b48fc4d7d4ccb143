// Putting values into wrappers, and taking them out again.
#pragma once

#include "Zel/generic/GenericIf.h"

namespace Zel {

/// A new wrapper of a copy of the value.
template <class T>
Ptr<GenericIf> box(T const& value, bool isConst = false) {
  return typeOf<T>()->genericIf(static_cast<void const*>(&value), isConst);
}

/// A new wrapper of the entity itself; null for none.
template <class X>
Ptr<GenericIf> box(Ptr<X> const& entity, bool isConst = false) {
  return ZelType::genericIf(static_cast<PtrInterface*>(entity.ptr()), isConst);
}

template <class X>
Ptr<GenericIf> box(ValidPtr<X> const& entity, bool isConst = false) {
  return box(static_cast<Ptr<X> const&>(entity), isConst);
}

/// A copy of the wrapped value. Raises TypeException: with `name` for a null wrapper, and with the
/// name of the wrapper's own type if that is not T.
template <class T>
T unbox(Ptr<GenericIf const> const& wrapper, std::string_view name = "null wrapper") {
  if (!wrapper) GenericIf::throwTypeException(name);
  return *static_cast<T const*>(wrapper->voidPtrIs(typeOf<T>()));
}

}  // namespace Zel
