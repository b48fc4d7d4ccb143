// The relay model's enumerations. A variable holds any 32-bit number, and printing never fails.
// The ...Instance functions and the text readers raise Zel::RangeException, with the enumeration's
// name, for a number or name that is no enumerator.
#pragma once

#include <iosfwd>

#include "Zel/core/Strep.h"

namespace Ip::Helper::DhcpRelay {

/// The operation of a BOOTP message.
enum BootpOption : std::uint32_t { bootpRequest = 1, bootpReply = 2 };

ZEL_EXPORT Zel::ZelType* _fwkType_BootpOption();
inline Zel::ZelType* fwkTypeOf(BootpOption) { return _fwkType_BootpOption(); }
ZEL_EXPORT BootpOption BootpOptionInstance(unsigned int number);
ZEL_EXPORT BootpOption BootpOptionInstance(Zel::String8 name);
ZEL_EXPORT Zel::String8 stringValue(BootpOption value);
ZEL_EXPORT Zel::String8 valueToStrep(BootpOption const& value);
ZEL_EXPORT BootpOption sequenceToValue(Zel::String8::IteratorConst& it,
                                       Zel::String8::IteratorConst const& end, BootpOption*);
ZEL_EXPORT std::ostream& operator<<(std::ostream& stream, BootpOption const& value);

/// Whether an interface uses smart relay, or follows Config::smartRelayGlobal.
enum SmartRelayEnabled : std::uint32_t { srDefault = 0, srOn = 1, srOff = 2 };

ZEL_EXPORT Zel::ZelType* _fwkType_SmartRelayEnabled();
inline Zel::ZelType* fwkTypeOf(SmartRelayEnabled) { return _fwkType_SmartRelayEnabled(); }
ZEL_EXPORT SmartRelayEnabled SmartRelayEnabledInstance(unsigned int number);
ZEL_EXPORT SmartRelayEnabled SmartRelayEnabledInstance(Zel::String8 name);
ZEL_EXPORT Zel::String8 stringValue(SmartRelayEnabled value);
ZEL_EXPORT Zel::String8 valueToStrep(SmartRelayEnabled const& value);
ZEL_EXPORT SmartRelayEnabled sequenceToValue(Zel::String8::IteratorConst& it,
                                             Zel::String8::IteratorConst const& end,
                                             SmartRelayEnabled*);
ZEL_EXPORT std::ostream& operator<<(std::ostream& stream, SmartRelayEnabled const& value);

}  // namespace Ip::Helper::DhcpRelay
