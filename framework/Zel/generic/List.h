// Argument lists.
#pragma once

#include <vector>

#include "Zel/generic/ValueWrapper.h"

namespace Zel {

/// Wrappers in order. `box(GenericIf::List{box(key)})` is an argument list.
class ZEL_EXPORT GenericIf::List : public std::vector<Ptr<GenericIf>> {
 public:
  using vector::vector;
  static ZelType* _fwkType();
};

/// The elements' texts between brackets. It does not say their types, so it cannot be read back.
ZEL_EXPORT String8 valueToStrep(GenericIf::List const& list);

class ZEL_EXPORT GenericIf::List_ final : public ValueWrapper<List, List_> {
 public:
  using ValueWrapper::ValueWrapper;
};

}  // namespace Zel
