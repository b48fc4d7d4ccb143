#pragma once

#include <compare>

#include "Plix/Value.h"

namespace Plix {

/// Identifies an interface by its name, which may be any text. The default has the empty name.
class ZEL_EXPORT IntfId {
 public:
  IntfId() noexcept = default;
  explicit IntfId(std::string_view name) : name_(name) {}
  /// Raises Zel::RangeException if the record does not hold one.
  IntfId(Zel::NboAttrLog::In* in, Zel::StreamBogon);

  static Zel::ZelType* _fwkType();
  std::uint32_t hash() const noexcept { return name_.hash(); }
  Zel::String8 stringValue() const noexcept { return name_; }
  void write(Zel::Ptr<Zel::NboAttrLog::Out> const& out) const;
  std::strong_ordering operator<=>(IntfId const&) const noexcept = default;

 private:
  Zel::String8 name_;
};

}  // namespace Plix
