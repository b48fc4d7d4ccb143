/*
 * Names the two fields of the pair and its hash as rows for the Schema helpers.
 */
#pragma once

#include "DhcpRelay/VrfHostnamePair.h"
#include "Schema/model/Table.h"

namespace Ip::Helper::DhcpRelay {

struct VrfHostnamePair::Attr {
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::VrfHostnamePair";

  static constexpr Schema::Field<&VrfHostnamePair::vrfName_> vrfName{2, "vrfName"};
  static constexpr Schema::Field<&VrfHostnamePair::hostname_> hostname{3, "hostname"};
  // Names no field, unlike the rows above: the hash is computed by hash(), not stored.
  static constexpr Schema::Hash hash{4, "hash"};

  static constexpr std::tuple all{vrfName, hostname, hash};
};

}  // namespace Ip::Helper::DhcpRelay
