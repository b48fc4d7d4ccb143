#include "Zel/core/String.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <ostream>

#include "Zel/core/Exception.h"

namespace Zel {

String8::String8(std::string_view text) {
  if (text.empty()) return;
  if (text.size() > maxBytes) throwRangeException("a string cannot hold 2 GiB or more");
  data_ = new (::operator new(sizeof(Data) + text.size() + 1))
      Data{1, static_cast<std::uint32_t>(text.size())};
  auto* const bytes = reinterpret_cast<char*>(data_ + 1);
  bytes[text.copy(bytes, text.size())] = '\0';
}

void String8::free(Data* data) noexcept { ::operator delete(data); }

String8 operator+(String8 const& a, String8 const& b) { return a.stdString().append(b.view()); }

std::ostream& operator<<(std::ostream& stream, String8 const& string) {
  return stream << string.view();
}

String8 format(char const* pattern, ...) {
  std::va_list args;
  va_start(args, pattern);
  int const size = std::vsnprintf(nullptr, 0, pattern, args);
  va_end(args);
  if (size < 0) throwRangeException(String8("cannot format ") + pattern);

  std::string text(static_cast<std::size_t>(size), '\0');
  va_start(args, pattern);
  std::vsnprintf(text.data(), text.size() + 1, pattern, args);
  va_end(args);
  return text;
}

}  // namespace Zel
