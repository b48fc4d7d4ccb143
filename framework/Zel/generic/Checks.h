// The checks that wrappers make on the arguments of an operation.
#pragma once

#include "Zel/generic/Box.h"
#include "Zel/generic/List.h"

namespace Zel {

inline void needNoIndex(Ptr<GenericIf const> const& index, std::string_view attribute) {
  if (index) GenericIf::throwBadIndexAttrException(attribute);
}

/// For an attribute that can only be read.
inline void needPlainRead(OpId opId, Ptr<GenericIf const> const& index,
                          std::string_view attribute) {
  needNoIndex(index, attribute);
  if (opId != OpId::read) GenericIf::throwOpNotSupportedException(attribute, opId, false);
}

/// Takes the elements of an argument list in turn. The list must outlive it.
class ZEL_EXPORT Arguments {
 public:
  /// Raises TypeException unless `list` is a GenericIf::List_.
  explicit Arguments(GenericIf const* list);

  bool atEnd() const noexcept { return position_ == list_.size(); }

  /// Raises TypeException(name) if the element is missing or null.
  template <class T>
  T next(std::string_view name) {
    return unbox<T>(atEnd() ? nullptr : list_[position_++], name);
  }
  /// Raises UnknownArgException(callee) if an element is left.
  void needEnd(std::string_view callee) const;

 private:
  GenericIf::List const& list_;
  std::size_t position_ = 0;
};

/// The only element of an argument list.
template <class T>
T soleArgument(GenericIf const* list, std::string_view name, std::string_view callee) {
  Arguments arguments(list);
  T value = arguments.next<T>(name);
  arguments.needEnd(callee);
  return value;
}

}  // namespace Zel
