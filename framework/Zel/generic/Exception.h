// What generic access raises. The text is the name of what is at fault, unless it says otherwise.
#pragma once

#include "Zel/core/Exception.h"
#include "Zel/generic/OpId.h"

namespace Zel {

/// An argument is missing, or a wrapper holds another type than the one asked for.
class ZEL_EXPORT TypeException : public Exception {
  using Exception::Exception;
};

/// A const wrapper was asked to modify. The text says so.
class ZEL_EXPORT ConstException : public Exception {
  using Exception::Exception;
};

/// An index came with an operation that takes none.
class ZEL_EXPORT BadIndexAttrException : public Exception {
  using Exception::Exception;
};

/// An argument list is too long.
class ZEL_EXPORT UnknownArgException : public Exception {
  using Exception::Exception;
};

/// The type, which the text names first, has no such attribute.
class ZEL_EXPORT UnknownAttrException : public Exception {
  using Exception::Exception;
};

/// The attribute does not take this operation.
class ZEL_EXPORT OpNotSupportedException : public Exception {
 public:
  OpNotSupportedException(String8 attribute, OpId opId, bool isIteration) noexcept
      : Exception(std::move(attribute)), opId_(opId), isIteration_(isIteration) {}

  OpId opId() const noexcept { return opId_; }
  /// Whether it was an iterator that was asked for.
  bool isIteration() const noexcept { return isIteration_; }

 private:
  OpId opId_;
  bool isIteration_;
};

}  // namespace Zel
