/*
 * Pairs the enumerators of two enums with their text, in specializations of Schema::EnumTable
 * chosen by the enum type.
 */
#pragma once

#include "DhcpRelay/Enums.h"
#include "Schema/model/Enum.h"

/* A specialization has to stand in a namespace enclosing its template, hence the global scope, and
   must be seen before a use that would instantiate the general template. */
template <>
struct Schema::EnumTable<Ip::Helper::DhcpRelay::BootpOption> {
  using E = Ip::Helper::DhcpRelay::BootpOption;
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::BootpOption";
  static constexpr auto all = std::to_array<Enumerator<E>>({
      {E::bootpRequest, "bootpRequest"},
      {E::bootpReply, "bootpReply"},
  });
};

template <>
struct Schema::EnumTable<Ip::Helper::DhcpRelay::SmartRelayEnabled> {
  using E = Ip::Helper::DhcpRelay::SmartRelayEnabled;
  static constexpr std::string_view typeName = "Ip::Helper::DhcpRelay::SmartRelayEnabled";
  /* std::to_array takes the length from the list, so a new enumerator needs just its row. */
  static constexpr auto all = std::to_array<Enumerator<E>>({
      {E::srDefault, "srDefault"},
      {E::srOn, "srOn"},
      {E::srOff, "srOff"},
  });
};
