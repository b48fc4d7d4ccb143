// The exceptions that only the attribute log raises.
#pragma once

#include "Zel/core/Exception.h"

namespace Zel {

/// An entity was changed although its adapter is `readOnlyLocal`.
class ZEL_EXPORT ReadOnlyException : public Exception {
  using Exception::Exception;
};

/// No entity id can be had now. The child that needed one stays pending and is tried again.
class ZEL_EXPORT EntityIdUnavailableException : public Exception {
  using Exception::Exception;
};

/// An announcement failed for a reason that is already gone. It is tried again at once and without
/// bound, so this is never raised for a condition that can last.
class ZEL_EXPORT AttrLogRecordException : public Exception {
  using Exception::Exception;
};

}  // namespace Zel
