// The framework's exceptions, and the scope that says one is expected.
#pragma once

#include <exception>

#include "Zel/core/String.h"

namespace Zel {

class ZEL_EXPORT Exception : public std::exception {
 public:
  enum class Id : std::uint32_t { any = 0, range = 12, nameInUse = 16, entityIdUnavailable = 48 };

  explicit Exception(String8 message) noexcept : message_(std::move(message)) {}
  char const* what() const noexcept override;
  /// The whole text; what() ends at the first zero byte.
  String8 const& message() const noexcept { return message_; }

 private:
  String8 message_;
};

/// A value, a text or received bytes are not acceptable.
class ZEL_EXPORT RangeException : public Exception {
  using Exception::Exception;
};

/// A call that the state of the object does not allow.
class ZEL_EXPORT InternalException : public Exception {
  using Exception::Exception;
};

/// The key or name is taken.
class ZEL_EXPORT NameInUseException : public Exception {
  using Exception::Exception;
};

[[noreturn]] ZEL_EXPORT void throwRangeException(String8 const& message);
[[noreturn]] ZEL_EXPORT void throwInternalException(String8 const& message);

/// Marks code whose caller is ready for an exception. Scopes nest, per thread.
///
/// The framework opens one for `Id::any` wherever it calls out with work half done, every reactor
/// call above all. Operations that must not run from there look for it.
class ZEL_EXPORT Expect {
 public:
  explicit Expect(Exception::Id id) noexcept : id_(id), outer_(std::exchange(innermost_, this)) {}
  Expect(Expect const&) = delete;
  Expect& operator=(Expect const&) = delete;
  ~Expect() { innermost_ = outer_; }

  /// Whether a scope with this id is open on the calling thread.
  static bool isOpen(Exception::Id id) noexcept;

 private:
  // Every notification passes here, so the variable must be reachable without a call.
  [[gnu::tls_model("initial-exec")]] static constinit thread_local Expect const* innermost_;

  Exception::Id id_;
  Expect const* outer_;
};

}  // namespace Zel
