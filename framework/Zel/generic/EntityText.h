// The text form of a reference to an entity, as in "Entity('eth0', 17)": its key and its serial
// number. "None" stands for no entity. A text means something only in the process that made it.
#pragma once

#include "Zel/core/Strep.h"
#include "Zel/registry/ZelType.h"

namespace Zel {

ZEL_EXPORT String8 valueToStrepOfRawPtr(Entity const* entity);

/// Null if the text names no entity that is alive. Raises RangeException if it is malformed.
ZEL_EXPORT Ptr<Entity> sequenceToValueOfPtr(String8::IteratorConst& it,
                                            String8::IteratorConst const& end);

/// Raises RangeException, saying that the text before `it` names something that is no `wanted`.
[[noreturn]] ZEL_EXPORT void cannotConvert(String8::IteratorConst const& it, ZelType const& wanted);

template <std::derived_from<Entity> X>
Ptr<X> sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end, Ptr<X>*) {
  Ptr<Entity> const entity = sequenceToValueOfPtr(it, end);
  Ptr<X> result = dynamicCast<X>(entity);
  if (entity && !result) cannotConvert(it, *X::_fwkType());
  return result;
}

}  // namespace Zel
