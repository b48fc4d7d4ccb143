/*
 * Throws the framework's exceptions and searches the calling thread's nested Expect scopes,
 * innermost first.
 */
#include "Zel/core/Exception.h"

namespace Zel {

char const* Exception::what() const noexcept { return message_.charPtr(); }

void throwRangeException(String8 const& message) { throw RangeException(message); }
void throwInternalException(String8 const& message) { throw InternalException(message); }

[[gnu::tls_model("initial-exec")]] constinit thread_local Expect const* Expect::innermost_ =
    nullptr;

bool Expect::isOpen(Exception::Id id) noexcept {
  for (Expect const* scope = innermost_; scope; scope = scope->outer_) {
    // Ids match exactly: an open scope for `any` does not answer for `range`.
    if (scope->id_ == id) return true;
  }
  return false;
}

}  // namespace Zel
