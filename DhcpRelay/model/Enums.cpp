/*
 * Converts BootpOption and SmartRelayEnabled to and from numbers, names and parsed text. The
 * functions are thin overloads that pick the Schema helper for their enum type, and the stream
 * operators print what stringValue returns.
 */
#include "DhcpRelay/model/EnumTables.h"

namespace Ip::Helper::DhcpRelay {

// What becomes of a number without an enumerator is settled in enumInstance; nothing is checked
// here.
BootpOption BootpOptionInstance(unsigned int number) {
  return Schema::enumInstance<BootpOption>(number);
}
BootpOption BootpOptionInstance(Zel::String8 name) {
  return Schema::enumInstance<BootpOption>(name);
}
Zel::String8 stringValue(BootpOption value) { return Schema::enumName(value); }
Zel::String8 valueToStrep(BootpOption const& value) { return Schema::enumText(value); }
// The unnamed pointer carries no data. It selects the overload, since functions cannot differ by
// return type alone. The start iterator is a non-const reference, so the parser can move the
// caller's position.
BootpOption sequenceToValue(Zel::String8::IteratorConst& it, Zel::String8::IteratorConst const& end,
                            BootpOption*) {
  return Schema::parseEnum<BootpOption>(it, end);
}
std::ostream& operator<<(std::ostream& stream, BootpOption const& value) {
  return stream << stringValue(value);
}

SmartRelayEnabled SmartRelayEnabledInstance(unsigned int number) {
  return Schema::enumInstance<SmartRelayEnabled>(number);
}
SmartRelayEnabled SmartRelayEnabledInstance(Zel::String8 name) {
  return Schema::enumInstance<SmartRelayEnabled>(name);
}
Zel::String8 stringValue(SmartRelayEnabled value) { return Schema::enumName(value); }
Zel::String8 valueToStrep(SmartRelayEnabled const& value) { return Schema::enumText(value); }
SmartRelayEnabled sequenceToValue(Zel::String8::IteratorConst& it,
                                  Zel::String8::IteratorConst const& end, SmartRelayEnabled*) {
  return Schema::parseEnum<SmartRelayEnabled>(it, end);
}
std::ostream& operator<<(std::ostream& stream, SmartRelayEnabled const& value) {
  return stream << stringValue(value);
}

}  // namespace Ip::Helper::DhcpRelay
