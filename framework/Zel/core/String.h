// Immutable byte strings whose copies share their data.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "Zel/core/Hash.h"
#include "Zel/core/Ptr.h"

namespace Zel {

/// Any bytes, zero bytes included. Making one of 2 GiB or more raises RangeException.
class ZEL_EXPORT String8 {
 public:
  class IteratorConst;
  class Iterator;

  static constexpr std::size_t maxBytes = 0x7fffffff;

  constexpr String8() noexcept = default;
  String8(std::string_view text);
  String8(std::string const& text) : String8(std::string_view(text)) {}
  /// A null pointer gives the empty string.
  String8(char const* text) : String8(std::string_view(text ? text : "")) {}

  String8(String8 const& other) noexcept : data_(other.data_) {
    if (data_) VFPtrInterface::add(data_->references, 1);
  }
  String8(String8&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}
  String8& operator=(String8 other) noexcept {
    std::swap(data_, other.data_);
    return *this;
  }
  ~String8() {
    if (data_ && VFPtrInterface::add(data_->references, -1) == 0) free(data_);
  }

  /// The bytes, followed by a zero. Valid while any copy of the string lives.
  char const* charPtr() const noexcept {
    return data_ ? reinterpret_cast<char const*>(data_ + 1) : "";
  }
  std::size_t bytes() const noexcept { return data_ ? data_->bytes : 0; }
  bool empty() const noexcept { return data_ == nullptr; }
  std::string_view view() const noexcept { return {charPtr(), bytes()}; }
  std::string stdString() const { return std::string(view()); }
  std::uint32_t hash() const noexcept { return hashBytes(charPtr(), bytes()); }

  IteratorConst begin() const;
  IteratorConst end() const;

  friend bool operator==(String8 const& a, String8 const& b) noexcept {
    return a.data_ == b.data_ || a.view() == b.view();
  }
  friend std::strong_ordering operator<=>(String8 const& a, String8 const& b) noexcept {
    return a.view() <=> b.view();
  }

 private:
  struct Data {
    std::uint32_t references;
    std::uint32_t bytes;
  };
  static void free(Data* data) noexcept;

  Data* data_ = nullptr;  // null for the empty string
};

/// The name of an entity, an attribute or a type.
class ZEL_EXPORT Name : public String8 {
 public:
  using String8::String8;
  constexpr Name() noexcept = default;
  Name(String8 text) noexcept : String8(std::move(text)) {}

  static ZelType* _fwkType();
};

/// A position in a string. It keeps the string alive.
class String8::IteratorConst {
 public:
  explicit IteratorConst(String8 string, std::size_t position = 0) noexcept
      : string_(std::move(string)), position_(position) {}

  String8 const& string() const noexcept { return string_; }
  std::size_t position() const noexcept { return position_; }
  bool atEnd() const noexcept { return position_ >= string_.bytes(); }
  /// The bytes from here on.
  std::string_view rest() const noexcept { return atEnd() ? "" : string_.view().substr(position_); }

  /// The byte here; zero at the end.
  char operator*() const noexcept { return atEnd() ? '\0' : string_.charPtr()[position_]; }
  IteratorConst& operator++() noexcept { return *this += 1; }
  IteratorConst& operator+=(std::size_t count) noexcept {
    position_ += count;
    return *this;
  }
  bool operator==(IteratorConst const& other) const noexcept {
    return position_ == other.position_;
  }

 private:
  String8 string_;
  std::size_t position_;
};

/// Gathers a string that arrives in pieces.
class String8::Iterator {
 public:
  void append(std::string_view piece, std::size_t pending) {
    gathered_ += piece;
    pending_ = pending;
  }
  std::string_view gathered() const noexcept { return gathered_; }
  /// The bytes still expected; 0 when the string is complete.
  std::size_t pending() const noexcept { return pending_; }

 private:
  std::string gathered_;
  std::size_t pending_ = 0;
};

inline String8::IteratorConst String8::begin() const { return IteratorConst(*this); }
inline String8::IteratorConst String8::end() const { return IteratorConst(*this, bytes()); }

ZEL_EXPORT String8 operator+(String8 const& a, String8 const& b);
ZEL_EXPORT std::ostream& operator<<(std::ostream& stream, String8 const& string);

/// The last component of a full type name.
constexpr std::string_view shortName(std::string_view typeName) {
  return typeName.substr(typeName.rfind(':') + 1);
}

/// printf into a string.
ZEL_EXPORT String8 format(char const* pattern, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Zel
