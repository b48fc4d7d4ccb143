// Names that headers mention without needing their definitions.
#pragma once

#include <cstdint>

// Both libraries hide every symbol that is not marked. A nested class inherits its enclosing
// class's visibility, so an internal one has to opt out.
#define ZEL_EXPORT __attribute__((visibility("default")))
#define ZEL_HIDDEN __attribute__((visibility("hidden")))

namespace Zel {

class Dir;
class Entity;
class GenericIf;
class Name;
class PtrInterface;
class String8;
class ZelAttr;
class ZelType;
template <class T>
class Ptr;

namespace NboAttrLog {
class Demuxer;
class FlowIn;
class FlowOut;
class In;
class Out;
}  // namespace NboAttrLog

/// Selects the constructor that reads a value from an attribute log.
struct StreamBogon {};

/// Names an attribute within its type. The attribute log negates it to mean a removal.
using AttributeId = std::int32_t;

/// The ids that belong to the framework. An entity class numbers its own from `firstOwn`.
namespace AttrId {
inline constexpr AttributeId fwkKey = 0;
inline constexpr AttributeId enumValue = 1;
inline constexpr AttributeId zeroReferences = 5;
inline constexpr AttributeId name = 128;
inline constexpr AttributeId parent = 129;
inline constexpr AttributeId fullName = 130;
inline constexpr AttributeId syncMode = 135;
inline constexpr AttributeId orphan = 136;  ///< An entity that no attribute holds.
inline constexpr AttributeId transactionMarker = 137;
inline constexpr AttributeId unmounted = 138;  ///< One end has let go of a mirrored tree.
inline constexpr AttributeId envelope = 144;
inline constexpr AttributeId hasAttrLogInterface = 154;
inline constexpr AttributeId firstOwn = 258;
}  // namespace AttrId

}  // namespace Zel
