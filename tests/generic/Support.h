/*
 * Shared helpers for the generic tests: short ways to build wrapped arguments, to run an attribute
 * operation, to reach the entity behind a wrapper, and to turn a raised exception into text. The
 * tests compare that text with an expected string, so one table can cover both the kind and the
 * message of many failures.
 */
#pragma once

#include <gmock/gmock.h>

#include "DhcpRelay/DhcpRelay.h"
#include "OldDhcpFwd/OldDhcpFwd.h"
#include "Zel/Generic.h"

namespace Legacy = Ip::Dhcp::Relay;
using namespace Ip::Helper::DhcpRelay;
using Zel::box;
using Zel::OpId;
using Zel::unbox;

using Wrapper = Zel::Ptr<Zel::GenericIf>;

template <class... Elements>
Wrapper list(Elements const&... elements) {
  // Each argument is converted to a Wrapper, so nullptr is accepted and becomes an empty element.
  return box(Zel::GenericIf::List{Wrapper(elements)...});
}

inline Wrapper name(char const* text) { return box(Zel::Name(text)); }

inline VrfIpPair server(int host, char const* vrf = "red") {
  // Spreads the host number over the last two bytes: 300 gives 10.0.1.44. Numbers up to 65535 give
  // distinct addresses.
  return {vrf, Plix::IpGenAddr(Zel::format("10.0.%d.%d", host / 256, host % 256).view())};
}

inline Wrapper op(Wrapper const& wrapper, Zel::AttributeId id, OpId opId, Wrapper const& index = {},
                  Wrapper const& value = {}) {
  return wrapper->attributeOp({id, opId}, index, value);
}

inline Zel::Entity* entityOf(Wrapper const& wrapper) {
  // The result is a bare pointer that does not keep the entity alive. It is null for a wrapper
  // without an entity.
  return static_cast<Zel::Entity*>(wrapper->voidPtrIs(Zel::Entity::_fwkType()));
}

/// The kind and the text of what the action raises.
inline std::string failureOf(std::function<void()> const& action) {
  auto const text = [](char const* kind, Zel::Exception const& e) {
    return kind + e.message().stdString();
  };
  // The first matching handler wins, so a handler for a base class must stay below those for its
  // subclasses. Exceptions of other kinds pass through to the caller.
  try {
    action();
  } catch (Zel::TypeException const& e) {
    return text("type: ", e);
  } catch (Zel::ConstException const& e) {
    return text("const: ", e);
  } catch (Zel::BadIndexAttrException const& e) {
    return text("index: ", e);
  } catch (Zel::UnknownArgException const& e) {
    return text("argument: ", e);
  } catch (Zel::UnknownAttrException const& e) {
    return text("attribute: ", e);
  } catch (Zel::OpNotSupportedException const& e) {
    return e.isIteration() ? text("iteration: ", e)
                           : text("op: ", e) + " " + std::to_string(static_cast<int>(e.opId()));
  } catch (Zel::RangeException const& e) {
    return text("range: ", e);
  } catch (Zel::InternalException const& e) {
    return text("internal: ", e);
  }
  // Returned when the action raised nothing, so a missing failure shows up as a mismatch.
  return "nothing";
}
