#pragma once

#include <cstring>
#include <tuple>

namespace Ip::Helper::DhcpRelay {

/// The comparisons of a pair of `vrfName()` and `second()`.
template <class Pair>
class VrfPairOrder {
 public:
  friend bool operator==(Pair const& a, Pair const& b) noexcept { return fields(a) == fields(b); }

  /// VRF names are ordered up to their first zero byte. Two that differ only after one leave their
  /// pairs unordered, though not equal.
  friend bool operator<(Pair const& a, Pair const& b) noexcept {
    if (a.vrfName() == b.vrfName()) return fields(a) < fields(b);
    return std::strcmp(a.vrfName().stringValue().charPtr(), b.vrfName().stringValue().charPtr()) <
           0;
  }
  friend bool operator<=(Pair const& a, Pair const& b) noexcept { return !(b < a); }
  friend bool operator>(Pair const& a, Pair const& b) noexcept { return !(a <= b); }
  friend bool operator>=(Pair const& a, Pair const& b) noexcept { return !(a < b); }

  /// A keyed map cannot live with unordered keys. This agrees with `<` wherever that decides.
  friend bool keyPrecedes(Pair const& a, Pair const& b) noexcept { return fields(a) < fields(b); }

 private:
  static auto fields(Pair const& pair) noexcept { return std::tie(pair.vrfName(), pair.second()); }
};

}  // namespace Ip::Helper::DhcpRelay
