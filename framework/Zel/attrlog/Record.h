// What frames a record on an attribute log. docs/attribute-log.md has the byte layout.
#pragma once

#include <compare>
#include <cstddef>

#include "Zel/core/Hash.h"
#include "Zel/core/String.h"

namespace Zel {

/// Names an entity on one connection. Bit 0 is set in a valid id.
class EntityId {
 public:
  constexpr EntityId() noexcept = default;
  constexpr explicit EntityId(std::uint64_t value) noexcept : value_(value) {}

  /// The address of the connection itself, to which a root is announced. No entity has it.
  static constexpr EntityId connection() noexcept { return EntityId(1); }

  constexpr std::uint64_t value() const noexcept { return value_; }
  constexpr bool isValid() const noexcept { return (value_ & 1) != 0; }
  constexpr std::uint32_t hash() const noexcept { return hashNumber(value_); }
  constexpr auto operator<=>(EntityId const&) const noexcept = default;

 private:
  std::uint64_t value_ = 0;
};

/// Names a type on the log.
struct TypeId {
  String8 fullName;
};

namespace NboAttrLog {

struct MsgHeader {
  enum class SizeFlag : std::uint8_t { fixed = 0, variable = 1 };

  static constexpr std::uint32_t announcementTag = 151;
  static constexpr std::size_t wireBytes = 22;
  static constexpr std::size_t sizeOffset = 13;

  EntityId entityId;
  AttributeId attributeId = 0;
  SizeFlag sizeFlag = SizeFlag::variable;
  std::uint32_t fixedSize = 0;  ///< The payload's bytes if their number is fixed, otherwise 0.
  std::uint32_t tagWord = 0;
  std::uint8_t trailer = 0;

  bool operator==(MsgHeader const&) const = default;
};

/// Stands before and after every payload.
enum class TransactToken : std::uint8_t { begin = 1, end = 3 };

/// Stands before each of the three fields of an orphan announcement.
enum class PayloadSection : std::uint8_t { typeId = 1, key = 3, entityId = 4 };

/// What a record takes beside its payload.
inline constexpr std::size_t frameBytes = MsgHeader::wireBytes + 2 * sizeof(TransactToken);

}  // namespace NboAttrLog
}  // namespace Zel
