/*
 * Names the fields of the pair and its hash as rows for the Schema helpers.
 */
#pragma once

#include "DhcpRelay/VrfIpPair.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct VrfIpPair::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::VrfIpPair";

  static constexpr Schema::Field<&VrfIpPair::vrfName_> vrfName{2, "vrfName"};
  static constexpr Schema::Field<&VrfIpPair::ip_> ip{3, "ip"};
  static constexpr Schema::Hash hash{4, "hash"};

  // Follows the ids 2 to 4, with the VRF name before the address.
  static constexpr std::tuple all{vrfName, ip, hash};
};

}  // namespace Ip::Helper::DhcpRelay
