// Text forms ("string representations"). A type takes part by having `valueToStrep(value)` and
// `sequenceToValue(it, end, (T*)nullptr)` in its namespace. Readers skip leading white space,
// leave `it` after the value and raise RangeException for malformed text.
#pragma once

#include <concepts>

#include "Zel/core/Exception.h"
#include "Zel/core/String.h"

namespace Zel {

/// Between single quotes; a quote, a backslash and control bytes are escaped.
ZEL_EXPORT String8 valueToStrep(String8 const& value);
ZEL_EXPORT String8 sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end,
                                   String8*);

template <class T>
concept Number = std::same_as<T, bool> || std::same_as<T, unsigned char> ||
    std::same_as<T, unsigned int> || std::same_as<T, unsigned long long> || std::same_as<T, double>;

/// "true" or "false", or decimal digits. A double reads back as the same number.
template <Number T>
ZEL_EXPORT String8 valueToStrep(T value);
/// A number that T cannot hold counts as malformed.
template <Number T>
ZEL_EXPORT T sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end, T*);

/// Consumes `piece`, in which a blank stands for any amount of white space, or none.
ZEL_EXPORT void needString(String8::IteratorConst& it, String8::IteratorConst const& end,
                           std::string_view piece);

/// Raises RangeException saying what was expected at `it`.
[[noreturn]] ZEL_EXPORT void throwExpected(String8 const& what, String8::IteratorConst const& it);

/// Raises `error` again, naming the field that was being read.
[[noreturn]] ZEL_EXPORT void rethrowFromDeserializeAttr(RangeException const& error,
                                                        String8 const& key);

/// Raises RangeException unless all of the text has been read.
ZEL_EXPORT void needEnd(String8::IteratorConst const& it);

/// Reads the field `key` of a value type.
template <class T>
T deserializeAttr(String8::IteratorConst& it, String8::IteratorConst const& end,
                  String8 const& key) {
  try {
    return sequenceToValue(it, end, static_cast<T*>(nullptr));
  } catch (RangeException const& error) {
    rethrowFromDeserializeAttr(error, key);
  }
}

/// Parses a whole text.
template <class T>
T strepToValue(String8 const& text, T* type = nullptr) {
  auto it = text.begin();
  T value = sequenceToValue(it, text.end(), type);
  needEnd(it);
  return value;
}

}  // namespace Zel
