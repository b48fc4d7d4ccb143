#pragma once

#include <compare>
#include <iosfwd>

#include "Zel/core/Strep.h"

namespace L3 {

/// The name of a VRF. Every constructor raises Zel::RangeException for more than 100 bytes.
class ZEL_EXPORT VrfName {
 public:
  static constexpr std::size_t maxBytes = 100;

  VrfName() noexcept = default;
  VrfName(Zel::String8 name);
  VrfName(std::string_view name) : VrfName(Zel::String8(name)) {}
  VrfName(std::string const& name) : VrfName(Zel::String8(name)) {}
  /// A null pointer gives the empty name.
  VrfName(char const* name) : VrfName(Zel::String8(name)) {}
  /// Reads the text form.
  VrfName(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end);
  VrfName(Zel::NboAttrLog::In* in, Zel::StreamBogon);

  static Zel::ZelType* _fwkType();
  Zel::String8 const& stringValue() const noexcept { return name_; }
  std::uint32_t hash() const noexcept { return name_.hash(); }
  std::strong_ordering operator<=>(VrfName const&) const noexcept = default;

 private:
  Zel::String8 name_;
};

ZEL_EXPORT Zel::String8 valueToStrep(VrfName const& name);
ZEL_EXPORT VrfName sequenceToValue(Zel::String8::IteratorConst& it,
                                   Zel::String8::IteratorConst const& end, VrfName*);
ZEL_EXPORT std::ostream& operator<<(std::ostream& stream, VrfName const& name);
ZEL_EXPORT Zel::Ptr<Zel::NboAttrLog::Out> const& operator<<(
    Zel::Ptr<Zel::NboAttrLog::Out> const& out, VrfName const& name);

}  // namespace L3
